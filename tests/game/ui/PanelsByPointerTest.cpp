// Every panel of the shipped restaurant played with a finger: opened from its HUD button
// or its floor spot, its main action done, closed, and then the joystick still walks the
// player and stops on release. Taps go through hit-testing and draw order only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/state/Burger_Information.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/state/GameManager.h"
#include "game/state/Inv_Sort.h"
#include "game/state/PTJ_Skin.h"
#include "game/state/PTJ_Skin_Info.h"
#include "game/state/StoreManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/PlayedRestaurant.h"

namespace {

class PanelsByPointer : public ::testing::Test, protected fixture::PlayedRestaurant {
protected:
    void SetUp() override { ASSERT_TRUE(Grow()); }

    bool Shown(const std::string& path) const { return At(path).ActiveInHierarchy(); }
    const std::string& TextOf(const std::string& path) const { return Get<engine::Text>(path).text; }
    int LiveRecipes() const {
        int n = 0;
        for (int i = 0; i < gm().Get_Burger_Information_Count(); ++i) n += !gm().Get_Burger_Information(i)->Destroyed();
        return n;
    }
    void StandOnSpot(const std::string& spot, const std::string& panel) {
        StandAt(At(spot).transform().Position(), 0.0f);
        ASSERT_TRUE(TickUntil([&] { return Shown(panel); }, 5.0f)) << panel << " did not open at " << spot;
    }
};

TEST_F(PanelsByPointer, TheRecipeSpotListsRecipesAndItsMakerBuysAnIngredientAndMakesOne) {
    StandOnSpot("Restaurant/Kitchen/RecipeSpot", "UI/RecipeList");
    ASSERT_EQ(LiveRecipes(), 1);
    // One recipe and two makers: "+" opens the maker.
    Tap("UI/RecipeList/Window/Add");
    ASSERT_TRUE(Shown("UI/RecipeMaker"));
    EXPECT_FALSE(Shown("UI/RecipeList"));
    Wait(0.25f);  // the pop-in

    // Lettuce, not owned yet: the first tap buys it, the second puts it on the burger.
    engine::GameObject& lettuce = ChildOf("UI/RecipeMaker/Window/Cells/Content", 2);
    engine::GameObject& lettuceLock = lettuce.transform().Find("Lock")->gameObject();
    ASSERT_TRUE(lettuceLock.ActiveSelf());
    const int coins = gm().Get_CurMoney();
    Tap(lettuce);
    EXPECT_EQ(gm().Get_CurMoney(), coins - 300);
    EXPECT_FALSE(lettuceLock.ActiveSelf());
    EXPECT_EQ(TextOf("UI/RecipeMaker/Window/CurKG"), "0.0KG");
    Tap(lettuce);
    Tap(ChildOf("UI/RecipeMaker/Window/Cells/Content", 0));
    EXPECT_EQ(TextOf("UI/RecipeMaker/Window/CurKG"), "0.6KG");

    // Named in the popup and made: back to the list, one row more.
    Tap("UI/RecipeMaker/Window/Make");
    ASSERT_TRUE(Shown("UI/RecipeMaker/Window/NamePopup"));
    Wait(0.25f);
    Tap("UI/RecipeMaker/Window/NamePopup/Input");
    finger().Type("Green Stack");
    Tick(1);
    Tap("UI/RecipeMaker/Window/NamePopup/Confirm");
    EXPECT_FALSE(Shown("UI/RecipeMaker"));
    ASSERT_TRUE(Shown("UI/RecipeList"));
    ASSERT_EQ(LiveRecipes(), 2);
    EXPECT_EQ(gm().Get_Burger_Information(1)->Name(), "Green Stack");
    EXPECT_TRUE(Shown("UI/ButtonSet")) << "the HUD bar comes back after the tutorial";

    // Two recipes for two makers: "+" refuses with a toast, drawn over the list.
    Wait(0.25f);
    Tap("UI/RecipeList/Window/Add");
    Wait(0.25f);
    ASSERT_TRUE(Shown("UI/Toast"));
    EXPECT_EQ(TextOf("UI/Toast/Text"), "Not Enough Burger Makers");
    EXPECT_FALSE(Shown("UI/RecipeMaker"));
    const engine::Graphic* top = finger().TopmostDrawnAt(finger().CentreOf(At("UI/Toast")));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->transform().Path().rfind("UI/Toast", 0), 0u) << "on top at the toast's centre: " << top->transform().Path();

    Tap("UI/RecipeList/Window/Close");
    EXPECT_FALSE(Shown("UI/RecipeList"));
    EXPECT_TRUE(WalksAndStopsByTheJoystick());
}

TEST_F(PanelsByPointer, TheVehicleBrowserBuysAndRidesAndTakesNoTouchOnceClosed) {
    Tap("UI/ButtonSet/Vehicle");
    ASSERT_TRUE(Shown("UI/Vehicle"));
    Wait(0.25f);  // the fade-in
    EXPECT_EQ(TextOf("UI/Vehicle/Window/Name"), "Scooter");
    const int coins = gm().Get_CurMoney();
    Tap("UI/Vehicle/Window/Buy");
    EXPECT_EQ(gm().Get_CurMoney(), coins - 3000);
    EXPECT_EQ(gm().Get_CurMover(), 0);
    EXPECT_TRUE(Shown("UI/Vehicle/Window/Equipped"));

    // The next one is priced in gems. Closed, then tapped where its buy button was.
    Tap("UI/Vehicle/Window/ArrowLeft");
    EXPECT_EQ(TextOf("UI/Vehicle/Window/Name"), "Bike");
    ASSERT_TRUE(Shown("UI/Vehicle/Window/Buy"));
    const glm::vec2 buy = finger().CentreOf(At("UI/Vehicle/Window/Buy"));
    const int gems = gm().Get_CurCash();
    Tap("UI/Vehicle/Window/Close");
    Tick(2);
    ASSERT_TRUE(Shown("UI/Vehicle")) << "still fading out";
    finger().TapAt(buy);
    Tick(1);
    EXPECT_EQ(gm().Get_CurCash(), gems);
    EXPECT_FALSE(gm().Get_Mover(1)->IsGetted());
    EXPECT_EQ(gm().Get_CurMover(), 0);
    EXPECT_TRUE(TickUntil([&] { return !Shown("UI/Vehicle"); }, 1.0f));
    EXPECT_TRUE(WalksAndStopsByTheJoystick());
}

// The vehicle pickup's popup rides a vehicle for an ad; the browser shows it ridden while
// the trial runs and not once it ends, also when the browser stays open across the end.
TEST_F(PanelsByPointer, TheVehicleTrialRidesForAnAdAndTheOpenBrowserSeesItEnd) {
    engine::GameObject& pickup = At("AdPickups/AdVehicle");
    ASSERT_TRUE(TickUntil([&] { return pickup.ActiveSelf(); }, 6 * 60.0f)) << "the vehicle pickup never showed";
    StandAt(pickup.transform().Position(), 0.0f);
    ASSERT_TRUE(TickUntil([&] { return Shown("UI/FreeMoverPopup"); }, 1.0f));
    EXPECT_FALSE(pickup.ActiveSelf());
    Wait(0.25f);
    Tap("UI/FreeMoverPopup/Window/AdButton");
    ASSERT_TRUE(TickUntil([&] { return gm().Get_CurMover() != -1; }, 1.0f)) << "the ad's reward rides a vehicle";
    const int trial = gm().Get_CurMover();
    Tap("UI/FreeMoverPopup/Window/Close");
    EXPECT_FALSE(Shown("UI/FreeMoverPopup"));

    Tap("UI/ButtonSet/Vehicle");
    Wait(0.25f);
    for (int i = 0; i < trial; ++i) Tap("UI/Vehicle/Window/ArrowLeft");
    ASSERT_TRUE(Shown("UI/Vehicle/Window/Equipped"));
    TickUntil([&] { return gm().Get_CurMover() == -1; }, 241.0f);
    ASSERT_EQ(gm().Get_CurMover(), -1) << "the trial ends after 240 s";
    EXPECT_FALSE(Shown("UI/Vehicle/Window/Equipped"));
    EXPECT_TRUE(Shown("UI/Vehicle/Window/Buy") || Shown("UI/Vehicle/Window/Equip"));
    Tap("UI/Vehicle/Window/Close");
    EXPECT_TRUE(TickUntil([&] { return !Shown("UI/Vehicle"); }, 1.0f));
    EXPECT_TRUE(WalksAndStopsByTheJoystick());
}

TEST_F(PanelsByPointer, TheUpgradePanelLevelsByCoinsByAnAdAndByGems) {
    Tap("UI/ButtonSet/Upgrade");
    ASSERT_TRUE(Shown("UI/Upgrade"));
    Wait(0.25f);
    const std::string row = "UI/Upgrade/Window/Rows/Row1";
    const int hand = gm().Get_PlayerMaxHand();
    EXPECT_EQ(TextOf(row + "/Level"), "LV.1");
    const int coins = gm().Get_CurMoney();
    Tap(row + "/GoldButton");
    EXPECT_EQ(gm().Get_CurMoney(), coins - 500);
    EXPECT_EQ(TextOf(row + "/Level"), "LV.2");
    // The next step has no coin price: a rewarded ad buys it.
    EXPECT_FALSE(Shown(row + "/GoldButton"));
    ASSERT_TRUE(Shown(row + "/AdButton"));
    Tap(row + "/AdButton");
    EXPECT_TRUE(TickUntil([&] { return TextOf(row + "/Level") == "LV.3"; }, 1.0f));
    EXPECT_EQ(gm().Get_CurMoney(), coins - 500);
    const int gems = gm().Get_CurCash();
    Tap(row + "/CashButton");
    EXPECT_EQ(TextOf(row + "/Level"), "LV.4");
    EXPECT_EQ(gm().Get_CurCash(), gems - 20);
    EXPECT_EQ(gm().Get_PlayerMaxHand(), hand + 6);
    Tap("UI/Upgrade/Window/Close");
    EXPECT_FALSE(Shown("UI/Upgrade"));
    EXPECT_TRUE(WalksAndStopsByTheJoystick());
}

TEST_F(PanelsByPointer, TheStaffSpotLevelsStaffAndItsSkinPanelBuysASkin) {
    StandOnSpot("Restaurant/Kitchen/StaffSpot", "UI/PartTimeJob");
    Wait(0.25f);
    const std::string row = "UI/PartTimeJob/Window/Rows/Row0";
    const int coins = gm().Get_CurMoney();
    Tap(row + "/GoldButton");
    EXPECT_EQ(gm().Get_PartTimeJob_Level(0), 2);
    EXPECT_EQ(gm().Get_CurMoney(), coins - 1000);
    ASSERT_TRUE(Shown(row + "/AdButton")) << "the step with no coin price";
    Tap(row + "/AdButton");
    EXPECT_TRUE(TickUntil([&] { return gm().Get_PartTimeJob_Level(0) == 3; }, 1.0f));

    // Skins of the carrier: the next one is bought and worn.
    Tap(row + "/SkinButton");
    ASSERT_TRUE(Shown("UI/PTJ_Skin"));
    EXPECT_EQ(TextOf("UI/PTJ_Skin/Window/Name"), "Classic");
    EXPECT_TRUE(Shown("UI/PTJ_Skin/Window/Equipped"));
    Tap("UI/PTJ_Skin/Window/Next");
    EXPECT_EQ(TextOf("UI/PTJ_Skin/Window/Name"), "Mint");
    Tap("UI/PTJ_Skin/Window/Buy");
    EXPECT_EQ(gm().Get_PartTimeJob_SkinIndex(0), 1);
    EXPECT_TRUE(gm().Get_PartTimeJob_Skins(0)->Get_PTJ_Skin_Infos(1)->Get_Own());
    EXPECT_TRUE(Shown("UI/PTJ_Skin/Window/Equipped"));
    Tap("UI/PTJ_Skin/Window/Close");
    EXPECT_FALSE(Shown("UI/PTJ_Skin"));
    EXPECT_TRUE(Shown("UI/PartTimeJob"));
    // Walking off the spot closes the level panel.
    EXPECT_TRUE(WalksAndStopsByTheJoystick(1.0f));
    EXPECT_FALSE(Shown("UI/PartTimeJob"));
}

TEST_F(PanelsByPointer, TheShopSellsPacksAndTheChestAndGivesItsTimedAndDailyRewards) {
    const std::string content = "UI/Shop/Window/View/Content";
    const std::string view = "UI/Shop/Window/View";
    Tap("UI/ButtonSet/Shop");
    ASSERT_TRUE(Shown("UI/Shop"));
    Wait(0.25f);

    // A timed button: a rewarded ad for gems, then its cooldown.
    int gems = gm().Get_CurCash();
    ASSERT_TRUE(ScrollIntoReach(view, At(content + "/Gems/AdRewardGems")));
    Tap(content + "/Gems/AdRewardGems");
    EXPECT_TRUE(TickUntil([&] { return gm().Get_CurCash() == gems + 5; }, 1.0f));
    EXPECT_EQ(TextOf(content + "/Gems/AdRewardGems/Time"), "10:00");

    // A coin pack for gems, shown in the reward popup.
    gems = gm().Get_CurCash();
    const int coins = gm().Get_CurMoney();
    ASSERT_TRUE(ScrollIntoReach(view, At(content + "/Coins/Pack0/BuyPack")));
    Tap(content + "/Coins/Pack0/BuyPack");
    EXPECT_EQ(gm().Get_CurCash(), gems - 10);
    EXPECT_EQ(gm().Get_CurMoney(), coins + 5000);
    ASSERT_TRUE(Shown("UI/RewardPopup"));
    Wait(0.25f);
    Tap("UI/RewardPopup/Window/Ok");
    EXPECT_FALSE(Shown("UI/RewardPopup"));

    // The daily chain's first step, once its wait is over.
    platform.clock.Advance(5 * 60 + 1);
    Tick(32);
    gems = gm().Get_CurCash();
    ASSERT_TRUE(ScrollIntoReach(view, At(content + "/Rewards/Step0/Claim")));
    Tap(content + "/Rewards/Step0/Claim");
    EXPECT_EQ(gm().Get_CurCash(), gems + 5);
    ASSERT_TRUE(Shown("UI/RewardPopup"));
    Wait(0.25f);
    Tap("UI/RewardPopup/Window/Ok");

    // The chest for gems gives a piece not owned yet.
    auto owned = [&] {
        int n = 0;
        for (int slot = 0; slot < 4; ++slot)
            for (int i = 0; i < gm().Get_Inv_Count(static_cast<Inv_Sort>(slot)); ++i)
                n += gm().Get_Inv_Element(static_cast<Inv_Sort>(slot), i)->IsGetted();
        return n;
    };
    const int pieces = owned();
    gems = gm().Get_CurCash();
    ASSERT_TRUE(ScrollIntoReach(view, At(content + "/Chest/BuyChest")));
    Tap(content + "/Chest/BuyChest");
    EXPECT_EQ(gm().Get_CurCash(), gems - 30);
    EXPECT_EQ(owned(), pieces + 1);
    ASSERT_TRUE(Shown("UI/RewardPopup"));
    Wait(0.25f);
    Tap("UI/RewardPopup/Window/Ok");

    // A face change for gems opens the face editor over the shop.
    gems = gm().Get_CurCash();
    ASSERT_TRUE(ScrollIntoReach(view, At(content + "/Chest/Face/BuyFace")));
    Tap(content + "/Chest/Face/BuyFace");
    EXPECT_EQ(gm().Get_CurCash(), gems - 40);
    ASSERT_TRUE(Shown("FaceEditor/Panel"));
    Wait(0.5f);
    Tap("FaceEditor/Panel/Window/Done");
    EXPECT_TRUE(TickUntil([&] { return !Shown("FaceEditor/Panel"); }, 1.0f));
    EXPECT_TRUE(Shown("UI/Shop"));

    Tap("UI/Shop/Window/Close");
    EXPECT_FALSE(Shown("UI/Shop"));
    EXPECT_TRUE(WalksAndStopsByTheJoystick());
}

TEST_F(PanelsByPointer, TheOutfitPanelDressesAnOwnedPieceAndSendsAnUnownedOneToTheChest) {
    Tap("UI/ButtonSet/Outfit");
    ASSERT_TRUE(Shown("UI/Outfit"));
    Wait(0.25f);
    Tap("UI/Outfit/Window/Tabs/Tab1");
    ASSERT_TRUE(Shown("UI/Outfit/Window/Grids/Grid1"));
    // Cloth 1 is not owned: it is tried on and the shop opens at the chest.
    Tap(ChildOf("UI/Outfit/Window/Grids/Grid1/Content", 1));
    EXPECT_EQ(gm().Get_Inv_Selected(Inv_Sort::CLOTH), 0);
    ASSERT_TRUE(Shown("UI/Shop"));
    Wait(0.25f);
    Tap("UI/Shop/Window/Close");
    // Owned once won; then it is worn and saved.
    gm().Get_Inv_Element(Inv_Sort::CLOTH, 1)->IsGetted(true);
    Tap(ChildOf("UI/Outfit/Window/Grids/Grid1/Content", 1));
    EXPECT_EQ(gm().Get_Inv_Selected(Inv_Sort::CLOTH), 1);
    EXPECT_TRUE(Shown("Player/Character/Cloth1"));
    Tap("UI/Outfit/Window/Close");
    EXPECT_FALSE(Shown("UI/Outfit"));
    EXPECT_TRUE(Shown("Player/Character/Cloth1"));
    EXPECT_TRUE(WalksAndStopsByTheJoystick());
}

TEST_F(PanelsByPointer, TheJukeboxSpotSellsASongThatPlaysAtOnce) {
    StandOnSpot("Restaurant/Dining/JukeboxSpot", "UI/JukeBox");
    Wait(0.25f);
    engine::GameObject& row = ChildOf("UI/JukeBox/Window/Rows/Content", 1);
    const int coins = gm().Get_CurMoney();
    Tap(row.transform().Find("Buy")->gameObject());
    EXPECT_EQ(gm().Get_CurMoney(), coins - 2000);
    EXPECT_EQ(gm().Get_CurJukeBox(), 1);
    EXPECT_TRUE(row.transform().Find("Playing")->gameObject().ActiveSelf());
    // Back to the first song.
    Tap(ChildOf("UI/JukeBox/Window/Rows/Content", 0).transform().Find("Equip")->gameObject());
    EXPECT_EQ(gm().Get_CurJukeBox(), 0);
    Tap("UI/JukeBox/Window/Close");
    EXPECT_FALSE(Shown("UI/JukeBox"));
    EXPECT_TRUE(WalksAndStopsByTheJoystick());
}

TEST_F(PanelsByPointer, TheCoinPickupsPopupGivesItsCoinsForAnAd) {
    engine::GameObject& pickup = At("AdPickups/AdMoney");
    ASSERT_TRUE(TickUntil([&] { return pickup.ActiveSelf(); }, 6 * 60.0f));
    StandAt(pickup.transform().Position(), 0.0f);
    ASSERT_TRUE(TickUntil([&] { return Shown("UI/FreeGiftPopup"); }, 1.0f));
    Wait(0.25f);
    const int coins = gm().Get_CurMoney();
    Tap("UI/FreeGiftPopup/Window/AdButton");
    ASSERT_TRUE(TickUntil([&] { return gm().Get_CurMoney() > coins; }, 1.0f));
    const int gift = gm().Get_CurMoney() - coins;
    EXPECT_GE(gift, 1000);
    EXPECT_LE(gift, 4999);
    EXPECT_EQ(TextOf("UI/FreeGiftPopup/Window/Coin/Text"), UIManager::Get_NumberSet(gift)) << "what the popup offered";
    Tap("UI/FreeGiftPopup/Window/Close");
    EXPECT_FALSE(Shown("UI/FreeGiftPopup"));
    EXPECT_TRUE(WalksAndStopsByTheJoystick());
}

TEST_F(PanelsByPointer, TheBurgerMakersPopupGivesTheMakerAnotherRecipe) {
    gm().Add_Burger("Double", {0, 0}, 0.5f, true);
    HamburgerMaker& maker = *StoreManager::instance->Get_HamburgerMaker(1);
    ASSERT_EQ(maker.Get_Index(), 0);
    // The hand meets the maker's volume from beside it, as when fetching burgers.
    StandAt(maker.transform().Position() + glm::vec3(1.1f, 0.0f, 0.0f), 0.0f);
    ASSERT_TRUE(TickUntil([&] { return Shown("UI/BurgerMakerPopup"); }, 2.0f));
    Wait(0.25f);
    Tap("UI/BurgerMakerPopup");
    ASSERT_TRUE(Shown("UI/RecipeList"));
    Wait(0.25f);
    engine::Transform& row = ChildOf("UI/RecipeList/Window/Rows", 1).transform();
    EXPECT_FALSE(row.Find("Destroy")->gameObject().ActiveSelf()) << "maker mode";
    Tap(row.Find("Equip")->gameObject());
    EXPECT_EQ(maker.Get_Index(), 1);
    EXPECT_FALSE(Shown("UI/RecipeList"));
    EXPECT_TRUE(Shown("UI/BurgerMakerPopup"));
    EXPECT_TRUE(WalksAndStopsByTheJoystick(1.0f));
    EXPECT_FALSE(Shown("UI/BurgerMakerPopup")) << "the hand left the maker";
}

}  // namespace

namespace {

// The coin and gem counters stay in sight over the face editor, but a tap there belongs to
// the editor: the gem counter's "+" would open the shop out of sight beneath it.
TEST(FaceEditorOverTheHud, TheCountersShowButTheirPlusWaitsForTheEditorToClose) {
    fixture::PlayedRestaurant game;
    ASSERT_TRUE(game.Load("en_US.UTF-8", 11));
    game.Tick(60);
    fixture::Finger finger(*game.scene);
    ASSERT_TRUE(game.At("FaceEditor/Panel").ActiveInHierarchy()) << "a new game opens the face editor";
    const engine::GameObject& plus = game.At("UI/TopBar/Cash/Plus");
    ASSERT_TRUE(plus.ActiveInHierarchy());
    EXPECT_NE(finger.HitAt(finger.CentreOf(plus)), &plus);
    finger.TapAt(finger.CentreOf(plus));
    game.Tick(30);
    EXPECT_FALSE(game.At("UI/Shop").ActiveSelf());
    EXPECT_TRUE(game.At("FaceEditor/Panel").ActiveSelf());

    finger.Tap(game.At("FaceEditor/Panel/Window/Done"));
    ASSERT_TRUE(game.TickUntil([&] { return game.UiShown() && !game.At("FaceEditor/Panel").ActiveSelf(); }));
    EXPECT_EQ(finger.HitAt(finger.CentreOf(plus)), &plus) << "the editor closed, the + is the player's again";
}

// Spots 0 to 2 bought before the first burger is served: the recipe spot and a second
// maker stand, and the HUD bar still waits for the tutorial's end.
TEST(RecipeMakerBeforeTheTutorialsEnd, ClosingItLeavesTheHudBarHidden) {
    fixture::PlayedRestaurant game;
    ASSERT_TRUE(game.Begin());
    for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(game.BuySpot(i));
    ASSERT_FALSE(GameManager::Instance->Get_TutorialEnd());
    ASSERT_FALSE(game.At("UI/ButtonSet").ActiveSelf());

    game.StandAt(game.At("Restaurant/Kitchen/RecipeSpot").transform().Position(), 0.0f);
    ASSERT_TRUE(game.TickUntil([&] { return game.At("UI/RecipeList").ActiveSelf(); }));
    game.Tap("UI/RecipeList/Window/Add");
    ASSERT_TRUE(game.At("UI/RecipeMaker").ActiveSelf());
    game.Wait(0.25f);
    game.Tap("UI/RecipeMaker/Window/Close");
    EXPECT_FALSE(game.At("UI/RecipeMaker").ActiveSelf());
    EXPECT_TRUE(game.At("UI/RecipeList").ActiveSelf());
    EXPECT_FALSE(game.At("UI/ButtonSet").ActiveSelf());
    EXPECT_TRUE(game.At("Player/Character").ActiveSelf());
}

}  // namespace
