/*
 * Exercises the upgrade and staff panels through the UIManager calls their buttons make, then
 * checks level, wallet, saved values, sounds and the redrawn row together. UpgradePanels supplies
 * the cost tables, the wallet and pointers to the widgets; ExpectRow compares a whole row in one
 * go. Purchases with coins or gems take effect within the click, so those tests read the result
 * without ticking, while fades and ads need frames to pass. The last test taps through the
 * restaurant's own panel instead of calling the methods.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/PlayedRestaurant.h"
#include "tests/support/UpgradeFixture.h"

namespace {

using fixture::Shown;
using fixture::UpgradePanels;

// What a level row shows; prices are compared only while their button is shown.
struct RowView {
    std::string level;
    float bar;
    bool ad, gold, cash;
    // Empty by default, so a row at its top can be described without prices.
    std::string goldText = "", cashText = "";
};

// A hidden button's price text is skipped because nothing here requires it to be cleared or kept
// up to date.
void ExpectRow(const UpgradePanels::Row& row, const RowView& want) {
    EXPECT_EQ(row.level->text, want.level);
    EXPECT_FLOAT_EQ(row.bar->Value(), want.bar);
    EXPECT_EQ(Shown(row.ad), want.ad) << "ad button";
    EXPECT_EQ(Shown(row.gold), want.gold) << "coin button";
    EXPECT_EQ(Shown(row.cash), want.cash) << "gem button";
    if (want.gold) { EXPECT_EQ(row.goldText->text, want.goldText); }
    if (want.cash) { EXPECT_EQ(row.cashText->text, want.cashText); }
}

TEST(UpgradePanel, OpeningFadesInRendersThePreviewsAndClosingHidesAtOnce) {
    UpgradePanels p;
    p.ui().Upgrade_On();
    EXPECT_TRUE(Shown(p.upgradePanel));
    // Read before any tick: the panel is active at once but starts fully transparent.
    EXPECT_FLOAT_EQ(p.upgradeGroup->alpha, 0.0f);
    for (engine::Camera* cam : p.hud->previewCameras) EXPECT_EQ(p.hud->previews->Get_PendingFrames(cam) > 0, true);
    // 3 frames are about 0.047 s, which lands inside the fade.
    p.Tick(3);
    EXPECT_GT(p.upgradeGroup->alpha, 0.0f);
    EXPECT_LT(p.upgradeGroup->alpha, 1.0f);
    // Opening again mid-fade starts it over.
    p.ui().Upgrade_On();
    EXPECT_FLOAT_EQ(p.upgradeGroup->alpha, 0.0f);
    p.Tick(7);  // 0.109 s
    EXPECT_FLOAT_EQ(p.upgradeGroup->alpha, 1.0f);
    p.ui().Upgrade_Off();
    EXPECT_FALSE(Shown(p.upgradePanel));
}

TEST(UpgradePanel, CoinPurchasesClimbTheTableToMax) {
    UpgradePanels p;
    // Two coin prices and three gem prices make a top level of 3, so the bar goes 1/3, 2/3, 1. The
    // coin price is 100 at level 1 and 200 at level 2, and level 3 has none.
    p.SetGame({{"Upgrade_Gold_Costs", {100, 200}}, {"Upgrade_Cash_Costs", {5, 10, 15}}});
    // Exactly 100 + 200, so the second purchase meets its price with nothing to spare.
    p.SetWallet(300, 0);
    p.ui().Upgrade_On();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ExpectRow(p.upgradeRows[k], {"LV.1", 1.0f / 3, false, true, true, "100", "5"});
    }

    p.ui().Upgrade_GoldClick(1);
    EXPECT_EQ(p.gm().Get_CurMoney(), 200);
    EXPECT_EQ(p.gm().Get_Upgrade_Level(1), 2);
    ExpectRow(p.upgradeRows[1], {"LV.2", 2.0f / 3, false, true, true, "200", "10"});
    // A purchase leaves the rows of the other kinds as they were.
    ExpectRow(p.upgradeRows[0], {"LV.1", 1.0f / 3, false, true, true, "100", "5"});
    // The level-up flashes the screen, and the purchase is saved with it.
    EXPECT_FLOAT_EQ(p.hud->flash->alpha, 1.0f);
    // The saved key is the table's name followed directly by the kind, here kind 1.
    EXPECT_EQ(p.game.prefs().GetInt("Upgrade_Levels1"), 2);
    EXPECT_EQ(p.game.prefs().GetInt("money"), 200);

    // Coins equal to the price buy the step and leave none.
    p.ui().Upgrade_GoldClick(1);
    EXPECT_EQ(p.gm().Get_CurMoney(), 0);
    EXPECT_EQ(p.gm().Get_Upgrade_Level(1), 3);
    ExpectRow(p.upgradeRows[1], {"MAX", 1.0f, false, false, false});
    EXPECT_EQ(p.game.Played("UseMoney"), 2);
    // Carrying capacity follows the level at once.
    EXPECT_EQ(p.gm().Get_PlayerMaxHand(), 9);
}

TEST(UpgradePanel, AZeroCoinPriceOffersTheStepForAnAdBesideTheGemButton) {
    UpgradePanels p;
    p.SetGame({{"Upgrade_Gold_Costs", {0, 2500}}, {"Upgrade_Cash_Costs", {5, 10, 15}}});
    p.SetWallet(0, 100);
    p.ui().Upgrade_On();
    // The empty string only fills the coin price's place so that the gem price can follow; it is
    // not compared, as the coin button is hidden.
    ExpectRow(p.upgradeRows[2], {"LV.1", 1.0f / 3, true, false, true, "", "5"});
    p.ui().Upgrade_CashClick(2);
    // The next step costs 2500 coins, so the coin button takes the ad button's place and its price
    // is shortened like the HUD amounts.
    ExpectRow(p.upgradeRows[2], {"LV.2", 2.0f / 3, false, true, true, "2.50K", "10"});
    EXPECT_EQ(p.gm().Get_CurCash(), 95);
    EXPECT_EQ(p.game.Played("BuyByCash"), 1);
}

// Every level purchase of both panels: enough buys and saves; one short spends nothing.
TEST(LevelPurchase, ABalanceEqualToThePriceBuysAndOneLessSpendsNothing) {
    enum Panel { Upgrade, Staff };
    struct Case {
        const char* name;
        Panel panel;
        bool withCash;
        int price;  // with the fixture's tables, at level 1
        bool enough;
    };
    const Case cases[] = {
        {"upgrade, coins", Upgrade, false, 100, true},   {"upgrade, coins short", Upgrade, false, 100, false},
        {"upgrade, gems", Upgrade, true, 1, true},       {"upgrade, gems short", Upgrade, true, 1, false},
        {"staff, coins", Staff, false, 300, true},       {"staff, coins short", Staff, false, 300, false},
        {"staff, gems", Staff, true, 3, true},           {"staff, gems short", Staff, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradePanels p;
        // A short case has one less than the price: 99 coins for a price of 100, or no gems at all
        // for a price of 1.
        const int balance = c.enough ? c.price : c.price - 1;
        // The other currency is set to 0, so a purchase charged to the wrong one could not succeed
        // unnoticed.
        p.SetWallet(c.withCash ? 0 : balance, c.withCash ? balance : 0);
        UIManager& ui = p.ui();
        const int kind = 1;
        if (c.panel == Upgrade) {
            ui.Upgrade_On();
            c.withCash ? ui.Upgrade_CashClick(kind) : ui.Upgrade_GoldClick(kind);
        } else {
            ui.PTJ_On();
            c.withCash ? ui.PTJ_CashClick(kind) : ui.PTJ_GoldClick(kind);
        }
        const int level = c.panel == Upgrade ? p.gm().Get_Upgrade_Level(kind) : p.gm().Get_PartTimeJob_Level(kind);
        const int left = c.withCash ? p.gm().Get_CurCash() : p.gm().Get_CurMoney();
        const auto& row = (c.panel == Upgrade ? p.upgradeRows : p.staffRows)[kind];
        // Ends in the same kind as the one clicked above; the two have to be changed together.
        const std::string key = std::string(c.panel == Upgrade ? "Upgrade_Levels" : "PartTimeJob_Levels") + "1";
        if (c.enough) {
            EXPECT_EQ(level, 2);
            EXPECT_EQ(left, 0);
            EXPECT_EQ(row.level->text, "LV.2");
            EXPECT_EQ(p.game.prefs().GetInt(key), 2);
            // The shop opens only when the balance falls short, which the other branch expects.
            EXPECT_FALSE(Shown(p.shop));
        } else {
            EXPECT_TRUE(Shown(p.shop));
            EXPECT_EQ(level, 1);
            EXPECT_EQ(left, balance);
            EXPECT_EQ(row.level->text, "LV.1");
            // A refused purchase gives no sign of success either: no purchase sound and no
            // level-up flash.
            EXPECT_EQ(p.game.Played(c.withCash ? "BuyByCash" : "UseMoney"), 0);
            EXPECT_FLOAT_EQ(p.hud->flash->alpha, 0.0f);
        }
    }
}

// At the top the coin price would be read past the end of the coin table, as 0: a free
// level beyond the top. The top sells nothing, whatever calls the click.
TEST(LevelPurchase, AKindAtItsTopBuysNothingMore) {
    UpgradePanels p;
    // These tables put the top at level 3 for upgrades and level 2 for staff, so two coin clicks
    // and one coin click are enough to get there.
    p.SetGame({{"Upgrade_Gold_Costs", {100, 200}}, {"Upgrade_Cash_Costs", {5, 10, 15}},
               {"PartTimeJob_Gold_Costs", {0, 300}}, {"PartTimeJob_Cash_Costs", {1, 2}}});
    p.SetWallet(10000, 100);
    UIManager& ui = p.ui();
    ui.Upgrade_On();
    ui.Upgrade_GoldClick(0);
    ui.Upgrade_GoldClick(0);
    ui.PTJ_On();
    ui.PTJ_GoldClick(2);
    // The clicks below prove something only if both kinds really stand at their top.
    ASSERT_EQ(p.gm().Get_Upgrade_Level(0), 3);
    ASSERT_EQ(p.gm().Get_PartTimeJob_Level(2), 2);
    // Filled up again after the climb, so the balances can be compared exactly and a refusal
    // cannot come from a lack of money.
    p.SetWallet(10000, 100);
    // Both currencies are tried twice, so a level gained by the first round would also be seen by
    // the second.
    for (int i = 0; i < 2; ++i) {
        ui.Upgrade_GoldClick(0);
        ui.Upgrade_CashClick(0);
        ui.PTJ_GoldClick(2);
        ui.PTJ_CashClick(2);
    }
    EXPECT_EQ(p.gm().Get_Upgrade_Level(0), 3);
    EXPECT_EQ(p.gm().Get_PartTimeJob_Level(2), 2);
    EXPECT_EQ(p.gm().Get_CurMoney(), 10000);
    EXPECT_EQ(p.gm().Get_CurCash(), 100);
    ExpectRow(p.upgradeRows[0], {"MAX", 1.0f, false, false, false});
    ExpectRow(p.staffRows[2], {"MAX", 1.0f, false, false, false});
}

TEST(LevelPurchase, AButtonNamingNoKindChangesNothingAndSaysSo) {
    UpgradePanels p;
    p.SetWallet(10000, 100);
    engine::LogCapture log;
    // The nearest values on either side of the valid kinds 0 to 2.
    for (int kind : {-1, 3}) {
        p.ui().Upgrade_GoldClick(kind);
        p.ui().Upgrade_CashClick(kind);
        p.ui().PTJ_GoldClick(kind);
        p.ui().PTJ_CashClick(kind);
        p.ui().PTJ_SkinClick(kind);
    }
    EXPECT_EQ(p.gm().Get_CurMoney(), 10000);
    EXPECT_EQ(p.gm().Get_CurCash(), 100);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(p.gm().Get_Upgrade_Level(k), 1);
        EXPECT_EQ(p.gm().Get_PartTimeJob_Level(k), 1);
    }
    EXPECT_FALSE(Shown(p.skinPanel));
    // The warning names both the method and the kind it was given; one message from each end of
    // the range stands for the rest.
    EXPECT_TRUE(log.Contains("Upgrade_GoldClick: no kind 3", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("PTJ_SkinClick: no kind -1", engine::LogLevel::Warning));
}

// The simulated network fills every request and reports a shown ad's reward and close
// through the main loop within a few frames.
constexpr int kAdFrames = 30;

TEST(UpgradePanel, AnAdLevelUpLandsWhenTheRewardIsEarnedAndRedrawsUpToMax) {
    UpgradePanels p(3, true);
    // With both coin prices at 0, each step below the top is offered for an ad.
    p.SetGame({{"Upgrade_Gold_Costs", {0, 0}}, {"Upgrade_Cash_Costs", {5, 10, 15}}});
    // Gives the ad request time to be filled before the button is used.
    p.Tick(kAdFrames);
    p.ui().Upgrade_On();
    ExpectRow(p.upgradeRows[0], {"LV.1", 1.0f / 3, true, false, true, "", "5"});
    p.ui().Upgrade_AdClick(0);
    // Clicking only starts the ad. The level rises when the reward comes through the main loop in
    // the frames below.
    EXPECT_EQ(p.gm().Get_Upgrade_Level(0), 1);
    p.Tick(kAdFrames);
    EXPECT_EQ(p.gm().Get_Upgrade_Level(0), 2);
    EXPECT_EQ(p.game.prefs().GetInt("Upgrade_Levels0"), 2);
    ExpectRow(p.upgradeRows[0], {"LV.2", 2.0f / 3, true, false, true, "", "10"});
    // Nothing is paid for an ad step.
    EXPECT_EQ(p.game.Played("UseMoney") + p.game.Played("BuyByCash"), 0);

    // The step that reaches the top redraws the row as MAX as soon as it is earned.
    p.ui().Upgrade_AdClick(0);
    p.Tick(kAdFrames);
    EXPECT_EQ(p.gm().Get_Upgrade_Level(0), 3);
    ExpectRow(p.upgradeRows[0], {"MAX", 1.0f, false, false, false});
    EXPECT_EQ(p.gm().Get_Upgrade_Level(1), 1);
}

TEST(UpgradePanel, AnAdThatEarnsNoRewardChangesNothing) {
    struct Case {
        const char* name;
        std::vector<engine::AdShowEvent> show;
    };
    using E = engine::AdShowEvent;
    // Neither script contains a reward event. The first ad is shown and closed early, the second
    // does not open.
    const Case cases[] = {{"closed before the reward", {E::Opened, E::Impression, E::Closed}},
                          {"failed to open", {E::FailedToOpen}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradePanels p(3, true);
        // The platform holds the network through a more general type, and the show script can only
        // be set on the simulated one.
        auto network = std::dynamic_pointer_cast<engine::SimulatedAdNetwork>(p.game.platform.ads);
        ASSERT_NE(network, nullptr);
        network->SetShowScript(engine::AdFormat::Rewarded, c.show);
        p.SetGame({{"Upgrade_Gold_Costs", {0, 0}}, {"Upgrade_Cash_Costs", {5, 10, 15}}});
        p.Tick(kAdFrames);
        p.ui().Upgrade_On();
        p.ui().Upgrade_AdClick(1);
        p.Tick(kAdFrames);
        // Makes sure the ad was really asked for; otherwise an unchanged level could just mean
        // that the click did nothing.
        EXPECT_EQ(network->ShowCalls(engine::AdFormat::Rewarded), 1);
        EXPECT_EQ(p.gm().Get_Upgrade_Level(1), 1);
        EXPECT_EQ(p.upgradeRows[1].level->text, "LV.1");
    }
}

// The shipped panel: the HUD button opens it on the scene's cost tables, its rows' buttons
// reach the operations with their kind, and its close mark shuts it.
TEST(UpgradePanel, TheRestaurantsPanelOpensFromTheHudAndCloses) {
    fixture::PlayedRestaurant d;
    ASSERT_TRUE(d.Begin());
    EXPECT_FALSE(Shown(&d.At("UI/Upgrade")));
    // The button bar has to be shown before it can be tapped.
    UIManager::Instance->On_ButtonSet();
    d.Tick();  // the bar lays its buttons out
    d.Tap("UI/ButtonSet/Upgrade");
    EXPECT_TRUE(Shown(&d.At("UI/Upgrade")));
    const char* rows[] = {"UI/Upgrade/Window/Rows/Row0", "UI/Upgrade/Window/Rows/Row1", "UI/Upgrade/Window/Rows/Row2"};
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        const std::string r = row;
        EXPECT_EQ(d.Get<engine::Text>(r + "/Level").text, "LV.1");
        EXPECT_EQ(d.Get<engine::Text>(r + "/GoldButton/Price").text, "500");
        EXPECT_EQ(d.Get<engine::Text>(r + "/CashButton/Price").text, "5");
        // The first step costs 500 coins, and only a price of 0 brings up the ad button.
        EXPECT_FALSE(Shown(&d.At(r + "/AdButton")));
        // Level 1 of 6 in the restaurant's own tables.
        EXPECT_NEAR(d.Get<engine::Slider>(r + "/Bar").Value(), 1.0f / 6, 1e-6f);
    }
    GameManager& gm = *GameManager::Instance;
    // Exactly the gem price of the first step, so the purchase leaves 0.
    gm.Add_Cash(5);
    // Row 2 must raise kind 2, which shows that the button passes on the right kind.
    d.Tap("UI/Upgrade/Window/Rows/Row2/CashButton");
    EXPECT_EQ(gm.Get_Upgrade_Level(2), 2);
    EXPECT_EQ(gm.Get_CurCash(), 0);
    EXPECT_EQ(d.Get<engine::Text>("UI/Upgrade/Window/Rows/Row2/Level").text, "LV.2");
    // Without coins the coin button spends nothing.
    d.Tap("UI/Upgrade/Window/Rows/Row0/GoldButton");
    EXPECT_EQ(gm.Get_Upgrade_Level(0), 1);
    // It opened the shop over the panel instead; the player closes that first.
    d.Tap("UI/Shop/Window/Close");

    d.Tap("UI/Upgrade/Window/Close");
    EXPECT_FALSE(Shown(&d.At("UI/Upgrade")));
}

}  // namespace
