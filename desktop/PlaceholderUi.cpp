/*
 * Builds small pieces of UI in a scene from engine objects and components. A caller makes the
 * canvas first, hangs rectangles from its transform and puts labels on their objects. Nothing is
 * kept here between calls, so the returned pointer is the caller's handle for further changes.
 */
#include "desktop/PlaceholderUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace desktop::placeholder {

engine::GameObject* Canvas(engine::Scene& scene, const char* name, int sortingOrder) {
    engine::GameObject* root = scene.CreateObject(name);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {720.0f, 1280.0f};
    canvas->matchWidthOrHeight = 0.5f;
    // Like the game's own canvases: whole in a window of any shape.
    canvas->screenMatchMode = engine::ScreenMatchMode::Expand;
    return root;
}

engine::RectTransform* Rect(engine::Scene& scene, const char* name, engine::Transform& parent, glm::vec2 anchorMin,
                            glm::vec2 anchorMax, glm::vec2 size, glm::vec2 position) {
    // The object is created under its parent first, as anchors, size and position are set in
    // relation to it.
    auto* rt = scene.CreateObject(name, &parent)->AddComponent<engine::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::Text* Label(engine::GameObject& o, const char* text, int size, const engine::Color& color, bool bold) {
    // The text goes on the given object itself and not on a new child, so it takes that object's
    // rectangle.
    auto* t = o.AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

}  // namespace desktop::placeholder
