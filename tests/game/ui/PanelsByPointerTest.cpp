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
#include "game/restaurant/objects/BuyObject.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "tests/game/support/PlayedRestaurant.h"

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
    TickUntil([] { return false; }, 0.25f);  // the pop-in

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
    TickUntil([] { return false; }, 0.25f);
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
    TickUntil([] { return false; }, 0.25f);
    Tap("UI/RecipeList/Window/Add");
    TickUntil([] { return false; }, 0.25f);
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
    TickUntil([] { return false; }, 0.25f);  // the fade-in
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
    TickUntil([] { return false; }, 0.25f);
    Tap("UI/FreeMoverPopup/Window/AdButton");
    ASSERT_TRUE(TickUntil([&] { return gm().Get_CurMover() != -1; }, 1.0f)) << "the ad's reward rides a vehicle";
    const int trial = gm().Get_CurMover();
    Tap("UI/FreeMoverPopup/Window/Close");
    EXPECT_FALSE(Shown("UI/FreeMoverPopup"));

    Tap("UI/ButtonSet/Vehicle");
    TickUntil([] { return false; }, 0.25f);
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

}  // namespace

namespace {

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
    game.TickUntil([] { return false; }, 0.25f);
    game.Tap("UI/RecipeMaker/Window/Close");
    EXPECT_FALSE(game.At("UI/RecipeMaker").ActiveSelf());
    EXPECT_TRUE(game.At("UI/RecipeList").ActiveSelf());
    EXPECT_FALSE(game.At("UI/ButtonSet").ActiveSelf());
    EXPECT_TRUE(game.At("Player/Character").ActiveSelf());
}

}  // namespace
