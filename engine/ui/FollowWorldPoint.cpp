/*
 * Projects a world point to the screen, maps it into the parent's box and turns the result into an
 * anchored position. It runs in LateUpdate, so movement made in this frame's updates is already
 * included.
 */
#include "engine/ui/FollowWorldPoint.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(FollowWorldPoint)

void FollowWorldPoint::Declare(FieldList<FollowWorldPoint>& f) {
    f.Field("target", &FollowWorldPoint::target)
        .Field("worldOffset", &FollowWorldPoint::worldOffset)
        .Field("screenOffset", &FollowWorldPoint::screenOffset)
        .Field("camera", &FollowWorldPoint::camera);
}

void FollowWorldPoint::LateUpdate() { Follow(); }

void FollowWorldPoint::Follow() {
    const GameObject* followed = target.Get();
    RectTransform* rt = GetComponent<RectTransform>();
    const RectTransform* parent = rt ? rt->ParentRect() : nullptr;
    const Camera* cam = camera ? camera.Get() : Camera::Main(scene());
    if (!followed || !parent || !cam) return;
    const glm::vec3 screen = cam->WorldToScreenPoint(followed->transform().Position() + worldOffset);
    // The depth must be positive; otherwise the element keeps its last position.
    if (screen.z <= 0.0f) return;
    const Canvas* canvas = rt->GetCanvas();
    // Two cameras may be involved: `cam` views the target, while the canvas's event camera maps
    // the pixel back into the UI.
    const auto local = RectUtility::ScreenPointToLocalPointInRectangle(*parent, glm::vec2(screen), canvas ? canvas->EventCamera() : nullptr);
    if (!local) return;
    // The anchored position runs from the anchors' point at the element's pivot.
    const Rect box = parent->LocalRect();
    const glm::vec2 pivot = rt->Pivot();
    // Stretched anchors are blended by the pivot. With anchors 0 to 1, pivot 0.5 and a parent
    // spanning -400 to 400, the reference is 0, so a local x of 120 plus an offset of 10 gives
    // 130.
    const glm::vec2 anchor = rt->AnchorMin() + (rt->AnchorMax() - rt->AnchorMin()) * pivot;
    const glm::vec2 reference = box.Min() + box.Size() * anchor;
    rt->SetAnchoredPosition(*local + screenOffset - reference);
}

}  // namespace engine
