/*
 * Checks where the shop's content comes to rest after a scroll request. Requests enter through the
 * UIManager focus operations or directly through the scroller's ScrollTo. Either way the offset
 * changes only once a frame has run, so a result is read after a tick. Where a test parks the
 * content first, it picks an offset that a scroll would not produce, which tells moved from
 * unmoved.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiActions.h"
#include "game/ui/UIManager.h"
#include "game/ui/ScrollToTarget.h"
#include "tests/support/ShopFixture.h"

namespace {

using fixture::ShopScene;
constexpr float kSection = ShopScene::kSectionHeight;

TEST(ShopScroll, EachFocusCentresItsSectionAFrameLaterWithinTheContentsEnds) {
    struct Case {
        const char* operation;
        float y;
    };
    // Section k's centre sits 400 k + 200 below the top; the view's centre 400 below it.
    const Case cases[] = {
        {"Shop_Focus_Cash", 0.0f},              // would scroll past the top
        {"Shop_Focus_Gold", kSection * 0.5f},   // 600 - 400
        {"Shop_Focus_Reward", kSection * 1.5f},
        {"Shop_Focus_Ad", kSection * 2.5f},
        {"Shop_Focus_Chest", kSection * 3.5f},
        {"Shop_Focus_Receipt", kSection * 4.0f},  // the bottom end: 2400 - 800
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        ShopScene s;
        // 250 matches none of the expected offsets (0, 200, 600, 1000, 1400, 1600), so every case
        // has to move the content to pass.
        s.content->SetAnchoredPosition({0.0f, 250.0f});
        ASSERT_TRUE(engine::UiActions::Invoke(*UIManager::Instance, c.operation, 0));
        EXPECT_TRUE(s.shop->ActiveSelf());
        EXPECT_EQ(s.ScrollY(), 250.0f) << "the layout settles for a frame first";
        s.Tick();
        EXPECT_FLOAT_EQ(s.ScrollY(), c.y);
        s.Tick(3);
        EXPECT_FLOAT_EQ(s.ScrollY(), c.y) << "and stays";
    }
}

TEST(ShopScroll, TheLastRequestOfAFrameWins) {
    ShopScene s;
    auto& routines = s.game.scene().System<engine::RoutineSystem>();
    // Counted relative to what already runs, because the scene may have routines of its own.
    const std::size_t before = routines.RunningCount();
    UIManager::Instance->Shop_Focus_Chest();
    UIManager::Instance->Shop_Focus_Cash();
    UIManager::Instance->Shop_Focus_Cash();
    EXPECT_EQ(routines.RunningCount(), before + 1) << "one scroll waits";
    s.Tick();
    // Had the first request survived, the content would rest at the chest's 1400 instead.
    EXPECT_EQ(s.ScrollY(), 0.0f);
}

TEST(ShopScroll, AHiddenScrollerDoesNotScroll) {
    ShopScene s;
    s.content->SetAnchoredPosition({0.0f, 300.0f});
    // The shop is still inactive here, so the request is dropped rather than kept for later; a
    // kept one would move the content to 200 once the shop shows.
    s.scroller->ScrollTo(s.sections[ShopScene::Gold], true);
    s.shop->SetActive(true);
    s.Tick(2);
    EXPECT_EQ(s.ScrollY(), 300.0f);
}

TEST(ShopScroll, AContentShorterThanTheViewStaysAtTheTop) {
    ShopScene s;
    // 600 of content in a view of 800 gives an end offset of -200, so the lower limit of 0 has to
    // win.
    s.content->SetSizeDelta({0.0f, 600.0f});
    s.content->SetAnchoredPosition({0.0f, 120.0f});
    UIManager::Instance->Shop_Focus_Receipt();
    s.Tick();
    EXPECT_EQ(s.ScrollY(), 0.0f);
}

TEST(ShopScroll, AToTheBottomEdgeScrollPutsTheSectionCentreThere) {
    ShopScene s;
    s.shop->SetActive(true);
    // Not centred: the section's centre goes to the view's bottom edge.
    s.scroller->ScrollTo(s.sections[ShopScene::Chest], false);
    s.Tick();
    // The chest's centre is 1800 below the top and the bottom edge 800 below the view's top: 1800
    // - 800 = 1000, which is 1400 - 400.
    EXPECT_FLOAT_EQ(s.ScrollY(), kSection * 3.5f - ShopScene::kViewportHeight * 0.5f);
}

TEST(ShopScroll, AMissingTargetOrViewMovesNothing) {
    ShopScene s;
    s.shop->SetActive(true);
    s.content->SetAnchoredPosition({0.0f, 300.0f});
    s.scroller->ScrollTo(nullptr, true);
    s.Tick(2);
    EXPECT_EQ(s.ScrollY(), 300.0f);

    // A section destroyed while the scroll waits for its frame.
    s.scroller->ScrollTo(s.sections[ShopScene::Gold], true);
    // The waiting scroll must notice that its target is gone when its frame comes, not only when
    // it was requested.
    s.game.scene().Destroy(&s.sections[ShopScene::Gold]->gameObject());
    s.Tick(2);
    EXPECT_EQ(s.ScrollY(), 300.0f);
}

}  // namespace
