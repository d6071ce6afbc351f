#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/state/PTJ_Skin.h"
#include "game/state/PTJ_Skin_Info.h"
#include "game/restaurant/part_time_job/PartTimeJob.h"
#include "tests/support/PlayedRestaurant.h"
#include "tests/support/UpgradeFixture.h"

namespace {

using fixture::Shown;
using fixture::UpgradePanels;

using nlohmann::json;

constexpr int AD = 0, GOLD = 1, CASH = 2;

const PTJ_Skin_Info& Skin(UpgradePanels& p, int kind, int index) {
    return *p.gm().Get_PartTimeJob_Skins(kind)->Get_PTJ_Skin_Infos(index);
}

// Which of buy, equip and equipped shows, and the price part of the buy button.
struct SkinView {
    bool buy, equip, equipped;
    bool gold = false, cash = false;
    std::string price = "";
};

void ExpectSkinButtons(const UpgradePanels& p, const SkinView& want) {
    EXPECT_EQ(Shown(p.buy), want.buy) << "buy";
    EXPECT_EQ(Shown(p.equip), want.equip) << "equip";
    EXPECT_EQ(Shown(p.equipped), want.equipped) << "equipped";
    if (!want.buy) return;
    EXPECT_EQ(Shown(p.buyGold), want.gold) << "coin price";
    EXPECT_EQ(Shown(p.buyCash), want.cash) << "gem price";
    if (want.gold) { EXPECT_EQ(p.buyGoldText->text, want.price); }
    if (want.cash) { EXPECT_EQ(p.buyCashText->text, want.price); }
}

// The display model shows skin object `index` alone.
void ExpectModelWears(const UpgradePanels& p, int kind, int index) {
    for (int i = 0; i < static_cast<int>(p.modelSkins[kind].size()); ++i)
        EXPECT_EQ(p.modelSkins[kind][i]->ActiveSelf(), i == index) << "display model " << kind << ", skin " << i;
}

TEST(StaffLevelPanel, OpensWithAPopInAndAStepWithoutCoinPriceOffersAnAd) {
    UpgradePanels p;
    p.SetGame({{"PartTimeJob_Gold_Costs", {0, 300, 0}}, {"PartTimeJob_Cash_Costs", {1, 2, 3}}});
    p.SetWallet(0, 10);
    p.ui().PTJ_On();
    EXPECT_TRUE(Shown(p.staffPanel));
    EXPECT_FLOAT_EQ(p.staffPanel->transform().LocalScale().x, 1.5215f);
    // Staff steps price from the entry of the level itself: 300 coins and 2 gems at level 1.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto& row = p.staffRows[k];
        EXPECT_EQ(row.level->text, "LV.1");
        EXPECT_FLOAT_EQ(row.bar->Value(), 1.0f / 3);
        EXPECT_TRUE(Shown(row.gold));
        EXPECT_FALSE(Shown(row.ad));
        EXPECT_EQ(row.goldText->text, "300");
        EXPECT_EQ(row.cashText->text, "2");
    }
    p.Tick(7);  // 0.109 s
    EXPECT_EQ(p.staffPanel->transform().LocalScale(), glm::vec3(1.0f));

    p.ui().PTJ_CashClick(0);
    const auto& row = p.staffRows[0];
    EXPECT_EQ(row.level->text, "LV.2");
    EXPECT_FLOAT_EQ(row.bar->Value(), 2.0f / 3);
    EXPECT_TRUE(Shown(row.ad));
    EXPECT_FALSE(Shown(row.gold));
    EXPECT_TRUE(Shown(row.cash));
    EXPECT_EQ(row.cashText->text, "3");
    EXPECT_EQ(p.gm().Get_CurCash(), 8);
    // Counter staff and cleaners are still at level 1; the carrier walks faster at once.
    EXPECT_EQ(p.staffRows[1].level->text, "LV.1");
    EXPECT_FLOAT_EQ(p.gm().Get_PartTimeJob_BurgerHand_Speed(), 1.2f);

    p.ui().PTJ_CashClick(0);
    EXPECT_EQ(row.level->text, "MAX");
    EXPECT_FLOAT_EQ(row.bar->Value(), 1.0f);
    EXPECT_FALSE(Shown(row.ad) || Shown(row.gold) || Shown(row.cash));

    p.ui().PTJ_Off();
    EXPECT_FALSE(Shown(p.staffPanel));
}

TEST(StaffSkinPanel, OpensOnTheKindsSelectedSkinOverTheLevelPanel) {
    UpgradePanels p(3);
    p.SetGame({{"PartTimeJob_Skins", UpgradePanels::Skins({{GOLD, 0, true}, {GOLD, 2500, false}, {CASH, 40, false}})}});
    p.ui().PTJ_On();
    p.ui().PTJ_SkinClick(2);
    EXPECT_TRUE(Shown(p.skinPanel));
    EXPECT_TRUE(Shown(p.staffPanel));
    EXPECT_EQ(p.skinName->text, "Skin0");
    ExpectSkinButtons(p, {false, false, true});
    // Only the cleaner's view shows, and its display model wears the selected skin.
    EXPECT_FALSE(Shown(p.rtViews[0]));
    EXPECT_FALSE(Shown(p.rtViews[1]));
    EXPECT_TRUE(Shown(p.rtViews[2]));
    ExpectModelWears(p, 2, 0);

    p.ui().PTJ_Skin_Next();
    EXPECT_EQ(p.skinName->text, "Skin1");
    ExpectSkinButtons(p, {true, false, false, true, false, "2.50K"});
    ExpectModelWears(p, 2, 1);
    p.ui().PTJ_Skin_Next();
    ExpectSkinButtons(p, {true, false, false, false, true, "40"});
    ExpectModelWears(p, 2, 2);
    // Browsing dresses only the display model, never the working staff.
    EXPECT_EQ(p.WornSkin(2), 0);

    // Closing on an unbought skin and opening again comes back to the selected one.
    p.ui().PTJ_Skin_Off();
    EXPECT_FALSE(Shown(p.skinPanel));
    ExpectModelWears(p, 2, 2);
    p.ui().PTJ_SkinClick(2);
    EXPECT_EQ(p.skinName->text, "Skin0");
    ExpectSkinButtons(p, {false, false, true});
    ExpectModelWears(p, 2, 0);

    // Another kind shows its own view.
    p.ui().PTJ_SkinClick(0);
    EXPECT_TRUE(Shown(p.rtViews[0]));
    EXPECT_FALSE(Shown(p.rtViews[2]));
}

TEST(StaffSkinPanel, BrowsingWrapsAroundBothEnds) {
    struct Case {
        int skins;
        bool next;
        int steps;
        int expected;
    };
    const Case cases[] = {
        {4, false, 1, 3},  // before the first comes the last
        {4, true, 4, 0},   // after the last comes the first
        {4, true, 2, 2},
        {4, false, 3, 1},
        {1, true, 1, 0},
        {1, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skins) + (c.next ? " skins, next x" : " skins, before x") + std::to_string(c.steps));
        UpgradePanels p(c.skins);
        std::vector<std::tuple<int, int, bool>> skins(static_cast<std::size_t>(c.skins), {CASH, 10, false});
        std::get<2>(skins[0]) = true;
        p.SetGame({{"PartTimeJob_Skins", UpgradePanels::Skins(skins)}});
        p.ui().PTJ_SkinClick(1);
        for (int i = 0; i < c.steps; ++i) c.next ? p.ui().PTJ_Skin_Next() : p.ui().PTJ_Skin_Before();
        EXPECT_EQ(p.skinName->text, "Skin" + std::to_string(c.expected));
        ExpectModelWears(p, 1, c.expected);
    }
}

TEST(StaffSkinPanel, BuyingWithExactlyEnoughGemsOwnsEquipsAndDressesTheStaff) {
    UpgradePanels p;
    p.SetGame({{"PartTimeJob_Skins", UpgradePanels::Skins({{GOLD, 0, true}, {GOLD, 2500, false}, {CASH, 40, false}})}});
    p.SetWallet(0, 40);
    p.ui().PTJ_SkinClick(1);
    p.ui().PTJ_Skin_Before();
    p.ui().PTJ_Skin_Buy();

    EXPECT_EQ(p.gm().Get_CurCash(), 0);
    EXPECT_TRUE(Skin(p, 1, 2).Get_Own());
    EXPECT_EQ(p.gm().Get_PartTimeJob_SkinIndex(1), 2);
    EXPECT_EQ(p.game.prefs().GetInt("PartTimeJob_SkinIndex1"), 2);
    EXPECT_EQ(p.game.prefs().GetInt("PartTimeJob_Skins1:2"), 1);
    EXPECT_EQ(p.game.prefs().GetInt("cash"), 0);
    for (int member = 0; member < UpgradePanels::kStaffPerKind; ++member) EXPECT_EQ(p.WornSkin(1, member), 2);
    // The other kinds keep theirs.
    EXPECT_EQ(p.WornSkin(0), 0);
    EXPECT_EQ(p.WornSkin(2), 0);
    ExpectSkinButtons(p, {false, false, true});
    EXPECT_FLOAT_EQ(p.hud->flash->alpha, 1.0f);
    EXPECT_EQ(p.game.Played("WhiteEffectSound"), 1);
    EXPECT_EQ(p.game.Played("BuyByCash"), 1);
}

TEST(StaffSkinPanel, ShortOfThePriceOrPricedByAdNothingIsBought) {
    struct Case {
        const char* name;
        int skin;  // browsed with Next from skin 0
        int money, cash;
    };
    const Case cases[] = {
        {"one coin short", 1, 2499, 0},
        {"one gem short", 2, 0, 39},
        {"an ad skin", 3, 100000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradePanels p(4);
        p.SetGame({{"PartTimeJob_Skins",
                    UpgradePanels::Skins({{GOLD, 0, true}, {GOLD, 2500, false}, {CASH, 40, false}, {AD, 0, false}})}});
        p.SetWallet(c.money, c.cash);
        p.ui().PTJ_SkinClick(0);
        for (int i = 0; i < c.skin; ++i) p.ui().PTJ_Skin_Next();
        p.ui().PTJ_Skin_Buy();
        EXPECT_EQ(p.gm().Get_CurMoney(), c.money);
        EXPECT_EQ(p.gm().Get_CurCash(), c.cash);
        EXPECT_FALSE(Skin(p, 0, c.skin).Get_Own());
        EXPECT_EQ(p.gm().Get_PartTimeJob_SkinIndex(0), 0);
        EXPECT_EQ(p.WornSkin(0), 0);
        EXPECT_FLOAT_EQ(p.hud->flash->alpha, 0.0f);
        // Still browsing the same skin, still offered for sale.
        EXPECT_EQ(p.skinName->text, "Skin" + std::to_string(c.skin));
        EXPECT_TRUE(Shown(p.buy));
        if (c.skin == 3) { EXPECT_FALSE(Shown(p.buyGold) || Shown(p.buyCash)); }
        // Short of coins or gems the shop opens; an ad skin has no way to pay at all.
        EXPECT_EQ(Shown(p.shop), c.skin != 3);
    }
}

TEST(StaffSkinPanel, AnOwnedSkinIsEquippedForFreeAndReskinsTheStaff) {
    UpgradePanels p;
    p.SetGame({{"PartTimeJob_Skins", UpgradePanels::Skins({{GOLD, 0, true}, {GOLD, 2500, true}, {CASH, 40, false}})}});
    p.SetWallet(5000, 50);
    p.ui().PTJ_SkinClick(0);
    p.ui().PTJ_Skin_Next();
    ExpectSkinButtons(p, {false, true, false});
    // Buying what is owned pays nothing.
    p.ui().PTJ_Skin_Buy();
    EXPECT_EQ(p.gm().Get_CurMoney(), 5000);
    p.ui().PTJ_Skin_Equip();
    ExpectSkinButtons(p, {false, false, true});
    EXPECT_EQ(p.gm().Get_PartTimeJob_SkinIndex(0), 1);
    EXPECT_EQ(p.game.prefs().GetInt("PartTimeJob_SkinIndex0"), 1);
    for (int member = 0; member < UpgradePanels::kStaffPerKind; ++member) EXPECT_EQ(p.WornSkin(0, member), 1);
    EXPECT_EQ(p.gm().Get_CurMoney(), 5000);
    EXPECT_EQ(p.gm().Get_CurCash(), 50);

    // An unowned skin cannot be worn by way of the equip operation.
    p.ui().PTJ_Skin_Next();
    p.ui().PTJ_Skin_Equip();
    EXPECT_EQ(p.gm().Get_PartTimeJob_SkinIndex(0), 1);
    EXPECT_EQ(p.WornSkin(0), 1);
    EXPECT_TRUE(Shown(p.buy));
}

TEST(StaffLevelPanel, AnAdLevelUpLandsWhenTheRewardIsEarnedAndRedrawsUpToMax) {
    UpgradePanels p(3, true);
    p.SetGame({{"PartTimeJob_Gold_Costs", {0, 0, 0}}, {"PartTimeJob_Cash_Costs", {1, 2, 3}}});
    constexpr int kAdFrames = 30;
    p.Tick(kAdFrames);
    p.ui().PTJ_On();
    const auto& row = p.staffRows[1];
    EXPECT_TRUE(Shown(row.ad));
    EXPECT_FALSE(Shown(row.gold));
    p.ui().PTJ_AdClick(1);
    EXPECT_EQ(p.gm().Get_PartTimeJob_Level(1), 1);
    p.Tick(kAdFrames);
    EXPECT_EQ(p.gm().Get_PartTimeJob_Level(1), 2);
    EXPECT_EQ(row.level->text, "LV.2");
    EXPECT_EQ(p.game.prefs().GetInt("PartTimeJob_Levels1"), 2);
    // Counter staff serve faster at once.
    EXPECT_FLOAT_EQ(p.gm().Get_PartTimeJob_Cashier_ProcessTime(), 2.8f);
    p.ui().PTJ_AdClick(1);
    p.Tick(kAdFrames);
    EXPECT_EQ(p.gm().Get_PartTimeJob_Level(1), 3);
    EXPECT_EQ(row.level->text, "MAX");
    EXPECT_FALSE(Shown(row.ad) || Shown(row.gold) || Shown(row.cash));
}

// The load-time check refuses panel data the panels would misread: lists that do not
// go row for row, a panel shown at start, a display model short of skin objects.
// The shipped staff panels: the manager spot opens the level panel while the player stands
// on it, a row's skin button opens that kind's skin panel on its display model, and
// leaving the spot closes the level panel.
TEST(StaffSkinPanel, TheRestaurantsPanelsOpenAtTheManagerSpot) {
    fixture::PlayedRestaurant d;
    ASSERT_TRUE(d.Begin());
    engine::GameObject* spot = &d.At("Restaurant/Kitchen/StaffSpot");
    engine::GameObject* player = &d.At("Player");
    ASSERT_TRUE(spot && player);
    EXPECT_FALSE(Shown(&d.At("UI/PartTimeJob")));
    spot->SetActive(true);
    player->transform().SetPosition(spot->transform().Position());
    d.Tick(2 * 64);
    ASSERT_TRUE(Shown(&d.At("UI/PartTimeJob")));
    EXPECT_EQ(d.Get<engine::Text>("UI/PartTimeJob/Window/Rows/Row1/Level").text, "LV.1");
    EXPECT_EQ(d.Get<engine::Text>("UI/PartTimeJob/Window/Rows/Row1/GoldButton/Price").text, "1.00K");

    d.Tap("UI/PartTimeJob/Window/Rows/Row2/SkinButton");
    EXPECT_TRUE(Shown(&d.At("UI/PTJ_Skin")));
    EXPECT_TRUE(Shown(&d.At("UI/PTJ_Skin/Window/View2")));
    EXPECT_FALSE(Shown(&d.At("UI/PTJ_Skin/Window/View0")));
    EXPECT_EQ(d.Get<engine::Text>("UI/PTJ_Skin/Window/Name").text, "Classic");
    EXPECT_TRUE(Shown(&d.At("UI/PTJ_Skin/Window/Equipped")));
    d.Tap("UI/PTJ_Skin/Window/Next");
    EXPECT_EQ(d.Get<engine::Text>("UI/PTJ_Skin/Window/Name").text, "Mint");
    EXPECT_TRUE(Shown(&d.At("UI/PTJ_Skin/Window/Buy/CashPart")));
    EXPECT_EQ(d.Get<engine::Text>("UI/PTJ_Skin/Window/Buy/CashPart/Price").text, "30");
    EXPECT_TRUE(d.At("StaffStudio/Slot2/Model/Skin1").ActiveSelf());
    EXPECT_FALSE(d.At("StaffStudio/Slot2/Model/Skin0").ActiveSelf());
    d.Tap("UI/PTJ_Skin/Window/Close");
    EXPECT_FALSE(Shown(&d.At("UI/PTJ_Skin")));
    EXPECT_TRUE(Shown(&d.At("UI/PartTimeJob")));

    player->transform().SetPosition(spot->transform().Position() + glm::vec3(6.0f, 0.0f, 0.0f));
    d.Tick(2);
    EXPECT_FALSE(Shown(&d.At("UI/PartTimeJob")));
}

}  // namespace
