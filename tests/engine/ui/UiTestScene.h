/*
 * Builds small UI scenes for tests: a canvas is made first, then rects are added under its
 * transform or under one another, all created through the scene passed in.
 */
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// The defaults give a 100 by 100 box with its anchors and pivot at the middle.
struct Box {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 position{0.0f, 0.0f};
};

// Does not force a canvas update, unlike MakeOverlayCanvas.
inline engine::RectTransform* AddRect(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                                      const Box& box = {}) {
    engine::GameObject* o = scene.CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors(box.anchorMin, box.anchorMax);
    rt->SetPivot(box.pivot);
    rt->SetSizeDelta(box.size);
    rt->SetAnchoredPosition(box.position);
    return rt;
}

// A screen-space overlay canvas on a `width` x `height` screen, one canvas unit per pixel
// unless a scale is given.
inline engine::Canvas* MakeOverlayCanvas(engine::Scene& scene, int width = 720, int height = 1280, float scale = 1.0f,
                                         const std::string& name = "Canvas") {
    engine::GetScreen(scene) = {width, height};
    engine::GameObject* o = scene.CreateObject(name);
    o->AddComponent<engine::RectTransform>();
    auto* c = o->AddComponent<engine::Canvas>();
    c->scaleFactor = scale;
    // Screen size and scale are set before this call, so the update already works with them.
    engine::Canvas::ForceUpdateCanvases(scene);
    return c;
}

// The pointer is dereferenced unchecked, so it must not be null.
inline engine::Transform& T(engine::Component* c) { return c->transform(); }

}  // namespace uitest
