/*
 * Checks that rewarded ads pay coins, gems or a chest piece only once the reward is reported, both
 * through UIManager calls and through the timed shop buttons. Ads take time, so a test ticks
 * kAdFrames after showing one to receive its reward, and again before the next so that a new ad
 * can load. Results are read from GameManager's money, cash and inventory.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"
#include "game/state/Inventory_Element.h"
#include "game/services/AdManager.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/services/TRB_Cash.h"
#include "game/services/TRB_Chest.h"
#include "game/services/TRB_Gold.h"
#include "game/ui/UI_RewardElement.h"
#include "tests/support/ShopFixture.h"

namespace {

using fixture::ShopScene;

// Frames for the simulated network to fill a request or to report a shown ad's reward.
constexpr int kAdFrames = 30;

// The tests compare this total before and after a draw, so they need not know which piece came
// out.
int OwnedPieces(GameManager& gm) {
    int n = 0;
    for (int slot = 0; slot < 4; ++slot)
        for (int i = 0; i < gm.Get_Inv_Count(static_cast<Inv_Sort>(slot)); ++i)
            n += gm.Get_Inv_Element(static_cast<Inv_Sort>(slot), i)->IsGetted();
    return n;
}

// The shop with the ad service running and a rewarded ad loaded.
struct AdShop : ShopScene {
    // The ShopScene base is built first, so the game already exists when the ad service joins it.
    AdShop() {
        game.scene().CreateObject("Ads")->AddComponent<AdManager>();
        Tick(kAdFrames);
    }
};

TEST(ShopAds, TheCoinAndGemAdsGrantOnceTheRewardIsEarnedWithTheAmountsOfThatMoment) {
    AdShop s;
    GameManager& gm = s.game.gm();
    ASSERT_TRUE(engine::UiActions::Invoke(*UIManager::Instance, "Shop_Gold_Ad", 0));
    EXPECT_EQ(gm.Get_CurMoney(), 0) << "nothing before the reward is earned";
    // The amount changes while the ad is still running. Receiving 1500 shows that it is read when
    // the reward arrives, not when the ad is requested.
    fixture::SetFields(gm, {{"Shop_Gold_Ad_Reward", 1500}}, {});
    s.Tick(kAdFrames);
    EXPECT_EQ(gm.Get_CurMoney(), 1500);
    EXPECT_TRUE(s.Entries().empty()) << "ad rewards add no popup entry";

    s.Tick(kAdFrames);  // the next ad loads
    ASSERT_TRUE(engine::UiActions::Invoke(*UIManager::Instance, "Shop_Cash_Ad", 0));
    s.Tick(kAdFrames);
    EXPECT_EQ(gm.Get_CurCash(), 2);
    EXPECT_TRUE(s.Entries().empty());
}

TEST(ShopAds, TheChestForAnAdDrawsAPieceWithoutSpendingGems) {
    AdShop s;
    GameManager& gm = s.game.gm();
    fixture::SetFields(gm, {{"Shop_Chest_Cost", 30}}, {});
    // Exactly the price of one chest. A purchase with gems would succeed and leave 0, so the 30
    // still there at the end shows that the ad paid.
    gm.Add_Cash(30);
    const int owned = OwnedPieces(gm);
    UIManager::Instance->Shop_Chest_Buy(1);
    EXPECT_TRUE(s.Entries().empty());
    s.Tick(kAdFrames);
    EXPECT_EQ(OwnedPieces(gm), owned + 1);
    EXPECT_EQ(gm.Get_CurCash(), 30);
    // Unlike the coin and gem ads, a drawn piece does add a popup entry.
    ASSERT_EQ(s.Entries().size(), 1u);
    EXPECT_TRUE(s.Entries()[0]->OnlyIcon->gameObject().ActiveSelf());
}

// The shop opened, its fade over, and one of its three timed buttons, each on its own key.
template <class T>
T* OpenWithTimedButton(ShopScene& s, const std::string& name) {
    UIManager::Instance->Shop_On();
    s.Tick(8);
    return s.game.Get<T>("/Hud/UI/Shop/View/Content/CashSection/" + name);
}

TEST(ShopTimedButtons, EachStartsItsAdRewardAndItsCooldown) {
    AdShop s;
    GameManager& gm = s.game.gm();
    auto* gems = OpenWithTimedButton<TRB_Cash>(s, "AdGems");
    auto* coins = s.game.Get<TRB_Gold>("/Hud/UI/Shop/View/Content/CashSection/AdCoins");
    auto* chest = s.game.Get<TRB_Chest>("/Hud/UI/Shop/View/Content/CashSection/AdChest");
    const int owned = OwnedPieces(gm);

    s.game.Tap(gems->rewardButton->gameObject());
    s.Tick(kAdFrames);
    EXPECT_EQ(gm.Get_CurCash(), 2);
    // Gives the next ad time to load; the coin button needs one ready when it is tapped.
    s.Tick(kAdFrames);
    s.game.Tap(coins->rewardButton->gameObject());
    s.Tick(kAdFrames);
    EXPECT_EQ(gm.Get_CurMoney(), 1000);
    s.Tick(kAdFrames);
    s.game.Tap(chest->rewardButton->gameObject());
    s.Tick(kAdFrames);
    EXPECT_EQ(OwnedPieces(gm), owned + 1);

    // The three pointers have different types, and the braced list needs a single one, so each is
    // cast to the shared base.
    for (TimedRewardButton* b : {static_cast<TimedRewardButton*>(gems), static_cast<TimedRewardButton*>(coins),
                                 static_cast<TimedRewardButton*>(chest)}) {
        EXPECT_FALSE(b->rewardButton->interactable);
        EXPECT_TRUE(b->lockObject->ActiveSelf());
    }
}

TEST(ShopTimedButtons, WithNoAdToShowNothingIsGrantedYetTheCooldownStarts) {
    ShopScene s;  // no ad service
    GameManager& gm = s.game.gm();
    auto* gems = OpenWithTimedButton<TRB_Cash>(s, "AdGems");
    engine::LogCapture log;
    s.game.Tap(gems->rewardButton->gameObject());
    s.Tick(kAdFrames);
    EXPECT_EQ(gm.Get_CurCash(), 0);
    // The message is logged although no gems arrive, so it is no proof of a grant.
    EXPECT_TRUE(log.Contains("보상 지급!", engine::LogLevel::Info));
    // The cooldown start is saved as UTC seconds in text form, and it is written even without a
    // reward.
    EXPECT_EQ(s.game.prefs().GetString("LAST_Gems"), std::to_string(s.game.platform.clock.UtcUnixSeconds()));
    EXPECT_FALSE(gems->rewardButton->interactable);
}

}  // namespace
