/*
 * Creates a named object in the scene, gives it a RectTransform and lays it out from the caller's
 * values.
 */
#include "tests/support/UiRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace fixture {

engine::RectTransform* UiRect(engine::Scene& s, const std::string& name, engine::Transform* parent,
                              glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size, glm::vec2 position) {
    engine::GameObject* o = s.CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    // The middle pivot makes `position` place the rectangle's centre, not a corner.
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

}  // namespace fixture
