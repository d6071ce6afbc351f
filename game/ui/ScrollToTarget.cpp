/*
 * Brings a section of a scroll view into place by moving the content's anchored position. ScrollTo
 * replaces any running scroll with a routine, which settles the layout, waits a frame, settles it
 * again and only then measures. The target's centre is compared with a line in the viewport, and
 * ClampContentY keeps the result within the content.
 */
#include "game/ui/ScrollToTarget.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

ENGINE_REGISTER_COMPONENT(ScrollToTarget)

void ScrollToTarget::Declare(engine::FieldList<ScrollToTarget>& f) {
    f.Field("scrollRect", &ScrollToTarget::scrollRect).Required()
        .Field("CashRT", &ScrollToTarget::CashRT).Required()
        .Field("GoldRT", &ScrollToTarget::GoldRT).Required()
        .Field("RewardRT", &ScrollToTarget::RewardRT)
        .Field("AdRT", &ScrollToTarget::AdRT)
        .Field("ChestRT", &ScrollToTarget::ChestRT).Required()
        .Field("ReceiptRT", &ScrollToTarget::ReceiptRT);
}

void ScrollToTarget::ScrollTo(engine::RectTransform* target, bool center) {
    // Comes before the active test, so even a request that cannot start cancels the one before it.
    engine::StopAllRoutines(*this);
    // A hidden scroller cannot run a routine; the shop opens it before scrolling.
    if (!IsActiveAndEnabled()) return;
    engine::StartRoutine(*this, ScrollTo_Co(engine::Ref<engine::RectTransform>(target), center));
}

void ScrollToTarget::SettleLayout(engine::RectTransform& content) {
    scene().System<engine::CanvasSystem>().UpdateCanvases();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

engine::Routine ScrollToTarget::ScrollTo_Co(engine::Ref<engine::RectTransform> target, bool center) {
    engine::ScrollRect* view = scrollRect.Get();
    // The target and content are held as handles because they must survive the wait, where a raw
    // pointer could be left dangling.
    if (!view || !target) co_return;
    engine::Ref<engine::RectTransform> content = view->content;
    engine::Ref<engine::RectTransform> viewport(view->ViewRect());
    if (!content || !viewport) co_return;
    SettleLayout(*content);

    co_await engine::NextFrame{};

    // Anything may have gone in between.
    view = scrollRect.Get();
    if (!view || !target || !content || !viewport) co_return;
    // Sizes may have changed during the wait, and the measurements below read the layout as it is
    // now.
    SettleLayout(*content);

    const engine::RectTransform& goal = *target;
    const glm::vec2 local = goal.LocalRect().Center();
    const glm::vec3 world = goal.transform().TransformPoint(glm::vec3(local, 0.0f));
    // The target's centre goes through world space into the viewport's own space, so it can be
    // compared with a line of the viewport.
    const float t = viewport->transform().InverseTransformPoint(world).y;
    const engine::Rect viewRect = viewport->LocalRect();
    const float r = center ? viewRect.Center().y : viewRect.Min().y;

    const glm::vec2 anchored = content->AnchoredPosition();
    // The content moves by the opposite of the gap: with the target at -300, the line at -100 and
    // the content at 50, the new position is 250.
    const float y = ClampContentY(*content, *viewport, anchored.y - (t - r));
    content->SetAnchoredPosition({anchored.x, y});
    // Keeps the scroll view's own normalized position within 0 to 1 after the direct move.
    view->SetVerticalNormalizedPosition(std::clamp(view->VerticalNormalizedPosition(), 0.0f, 1.0f));
}

// Offsets run from 0 at one end to the height that overflows: content of 2000 in a viewport of 800
// allows 0 to 1200. Content that fits does not scroll, so it stays at 0.
float ScrollToTarget::ClampContentY(const engine::RectTransform& content, const engine::RectTransform& viewport, float y) {
    const float contentHeight = content.Size().y;
    const float viewportHeight = viewport.Size().y;
    if (contentHeight <= viewportHeight) return 0.0f;
    if (y < 0.0f) return 0.0f;
    return std::min(y, contentHeight - viewportHeight);
}
