#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class RectTransform;
class ScrollRect;
}

// Scrolls the shop's vertical scroll view so that a section sits in the viewport's
// centre (or at its bottom edge), clamped to the ends of the content. The layout is
// settled a frame first, since a panel that has just opened has not been laid out yet.
class ScrollToTarget : public engine::Component {
    ENGINE_COMPONENT(ScrollToTarget, engine::Component)
public:
    static void Declare(engine::FieldList<ScrollToTarget>& f);

    // The last request wins: a scroll still waiting for its frame is dropped.
    void ScrollTo(engine::RectTransform* target, bool center);

    engine::Ref<engine::RectTransform> CashRT;
    engine::Ref<engine::RectTransform> GoldRT;
    engine::Ref<engine::RectTransform> RewardRT;
    engine::Ref<engine::RectTransform> AdRT;
    engine::Ref<engine::RectTransform> ChestRT;
    engine::Ref<engine::RectTransform> ReceiptRT;

private:
    engine::Routine ScrollTo_Co(engine::Ref<engine::RectTransform> target, bool center);
    static float ClampContentY(const engine::RectTransform& content, const engine::RectTransform& viewport, float y);
    // Canvases updated and the content's layout rebuilt now.
    void SettleLayout(engine::RectTransform& content);

    engine::Ref<engine::ScrollRect> scrollRect;
};
