/*
 * Takes the recipe maker panel from its catalogue cells through buying, stacking, the camera
 * flight and naming to the finished recipe in the list. The tests built on RecipeFixture use a
 * small scene whose catalogue has to be set before Launch, because the cells are built at
 * start-up; then OpenMaker brings up the panel and Click taps a cell. Closing, making and
 * confirming are called there on the UI manager directly. The tests built on
 * DefaultRestaurantRecipes play the default restaurant instead and tap the scene's own buttons, so
 * they also cover how panels, shop and camera are wired together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/platform/Platform.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/Burger_Information.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/state/Pay_Sort.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_ReceiptDetailElement.h"
#include "game/ui/UI_ReceiptElement.h"
#include "tests/support/RecipeFixture.h"
#include "tests/support/PlayedRestaurant.h"

namespace {

using fixture::RecipeFixture;
using nlohmann::json;

// The colour of a cell's weight label when one more layer of that ingredient would pass the weight
// limit.
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Compares without a tolerance, which suits colours assigned as constants but not blended ones.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Ingredient models of the fixture measure 0.2, 0.3, 0.25, 0.15 and 0.4.
json Ingredient(int model, float kg, bool owned, int paySort, int cost) {
    // In these tests paySort 0 is paid by an ad, 1 in coins and 2 in gems. The model number picks
    // the prefab and with it the layer's height, so model 1 adds 0.3 to the burger.
    return {{"prefab", "template:Ingredient" + std::to_string(model)}, {"kg", kg}, {"isGetted", owned}, {"pay_Sort", paySort}, {"cost", cost}};
}

// A second maker is active, so the list's "+" opens the recipe maker.
void OpenMaker(RecipeFixture& f) {
    // Launch must have run before. The "+" wants more active makers than recipes, and the new game
    // has one recipe, so a single maker would not be enough.
    f.game.Obj("Maker1")->SetActive(true);
    f.ui().Receipt_On(false);
    f.Tap(*f.addObject);
    ASSERT_TRUE(f.maker->ActiveSelf());
}

// Taps the cell's own button, so the panel itself decides between buying and stacking from whether
// the ingredient is owned.
void Click(RecipeFixture& f, int cell) {
    f.Tap(f.Cell(cell)->Button->gameObject());
}

// What the live burger holds as soon as the panel opens, before a layer is chosen.
const std::vector<std::string> kBunsOnly{"BunBottom", "BunTop"};

TEST(RecipeMaker, CellsAreBuiltAtStartUpFromTheCatalogue) {
    RecipeFixture f;
    f.receipts = json::array({Ingredient(0, 0.5f, true, 1, 100), Ingredient(1, 0.2f, true, 1, 1500), Ingredient(2, 0.15f, false, 2, 5)});
    f.Launch();

    ASSERT_EQ(f.cells->transform().ChildCount(), 3);
    // Weights are shown with one decimal and prices are shortened from the thousands on: 0.15 kg
    // reads 0.2KG and 1500 reads 1.50K, while 100 stays as it is.
    const struct {
        const char* kg;
        const char* cost;
        bool locked;
    } expected[] = {{"0.5KG", "100", false}, {"0.2KG", "1.50K", false}, {"0.2KG", "5", true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        UI_ReceiptDetailElement* cell = f.Cell(i);
        EXPECT_EQ(cell->KGText->text, expected[i].kg);
        EXPECT_EQ(cell->CostText->text, expected[i].cost);
        EXPECT_EQ(cell->LockObject->ActiveSelf(), expected[i].locked);
        EXPECT_TRUE(SameColor(cell->KGText->color, engine::Color::White()));
    }
    EXPECT_EQ(f.curKG->text, "0.0KG");
    EXPECT_EQ(f.maxKG->text, "MAX:9.8KG");
}

TEST(RecipeMaker, OwnedIngredientsStackUpToTheWeightLimit) {
    RecipeFixture f;
    f.receipts = json::array({Ingredient(0, 2.5f, true, 1, 10), Ingredient(1, 1.0f, true, 1, 10)});
    f.Launch();
    OpenMaker(f);

    // The label turns red by what the next layer would weigh, not the last one. After two clicks
    // 5.0 + 2.5 = 7.5 still fits; after three 7.5 + 2.5 = 10.0 does not, so the fourth click is
    // refused.
    const struct {
        const char* curKG;
        bool heavyRed;  // cell 0 (2.5 kg) would pass the limit of 9.8
    } afterClick[] = {{"2.5KG", false}, {"5.0KG", false}, {"7.5KG", true}, {"7.5KG", true}};
    for (int click = 0; click < 4; ++click) {
        SCOPED_TRACE("click " + std::to_string(click + 1));
        Click(f, 0);
        EXPECT_EQ(f.curKG->text, afterClick[click].curKG);
        EXPECT_EQ(SameColor(f.Cell(0)->KGText->color, kRed), afterClick[click].heavyRed);
        // Each cell is judged by its own weight: even at 7.5 kg a layer of 1.0 would give 8.5, so
        // this one stays white while the heavier one is red.
        EXPECT_TRUE(SameColor(f.Cell(1)->KGText->color, engine::Color::White()));
    }
    // The refused fourth click changed nothing: three patties between the buns.
    EXPECT_EQ(f.ui().Get_ReceiptM_Cur_Receipt(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(f.BurgerLayers(),
              (std::vector<std::string>{"BunBottom", "Ingredient0", "Ingredient0", "Ingredient0", "BunTop"}));

    // 8.5 kg fits; 9.5 kg still fits; 10.5 kg does not.
    Click(f, 1);
    Click(f, 1);
    EXPECT_EQ(f.curKG->text, "9.5KG");
    // At 9.5 kg another layer would make 10.5, so the lighter cell turns red too and the next
    // click leaves the stack as it is.
    EXPECT_TRUE(SameColor(f.Cell(1)->KGText->color, kRed));
    Click(f, 1);
    EXPECT_EQ(f.ui().Get_ReceiptM_Cur_Receipt(), (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST(RecipeMaker, AWeightReachingTheLimitExactlyIsAccepted) {
    // 1.8 + 8 = 9.8 kg, reached by seven 1.4 kg layers summed in float.
    RecipeFixture f;
    f.receipts = json::array({Ingredient(0, 1.4f, true, 1, 10), Ingredient(1, 0.2f, true, 1, 10)});
    f.Launch();
    OpenMaker(f);
    for (int i = 0; i < 7; ++i) Click(f, 0);
    // Seven additions of 1.4 in float need not land exactly on 9.8, so the comparison with the
    // limit has to forgive a rounding error for the seventh layer to be taken.
    EXPECT_EQ(f.ui().Get_ReceiptM_Cur_Receipt().size(), 7u);
    EXPECT_EQ(f.curKG->text, "9.8KG");
    // One more layer would make 10.0 kg. Whatever rounding error the limit forgives must therefore
    // stay below 0.2 kg.
    Click(f, 1);
    EXPECT_EQ(f.ui().Get_ReceiptM_Cur_Receipt().size(), 7u);
}

TEST(RecipeMaker, TheLiveBurgerStacksTheChosenLayersBetweenTheBuns) {
    RecipeFixture f;
    f.Launch();
    OpenMaker(f);
    EXPECT_EQ(f.BurgerLayers(), kBunsOnly);
    // The first layer goes on top of the bottom bun, so an empty burger already starts at height
    // 0.1.
    EXPECT_FLOAT_EQ(f.ui().Get_ReceiptM_SaveY(), 0.1f);

    Click(f, 1);
    Click(f, 0);
    Click(f, 0);
    EXPECT_EQ(f.BurgerLayers(),
              (std::vector<std::string>{"BunBottom", "Ingredient1", "Ingredient0", "Ingredient0", "BunTop"}));
    // 0.1, then 0.3 and 0.2 and 0.2 high: the top bun at 0.8, which the recipe keeps as its height.
    std::vector<float> heights;
    for (engine::Transform* t : f.burger->transform().Children()) heights.push_back(t->LocalPosition().y);
    // Sorted so that the check depends on where the layers sit and not on the order of the
    // children.
    std::sort(heights.begin(), heights.end());
    ASSERT_EQ(heights.size(), 5u);
    EXPECT_FLOAT_EQ(heights[0], 0.0f);
    EXPECT_FLOAT_EQ(heights[1], 0.1f);
    // A layer sits at the summed height of what lies below it: 0.1 + 0.3 = 0.4 for the second one,
    // then 0.6 for the third and 0.8 for the top bun.
    EXPECT_NEAR(heights[2], 0.4f, 1e-6f);
    EXPECT_NEAR(heights[3], 0.6f, 1e-6f);
    EXPECT_NEAR(heights[4], 0.8f, 1e-6f);
    EXPECT_NEAR(f.ui().Get_ReceiptM_SaveY(), 0.8f, 1e-6f);
}

TEST(RecipeMaker, AnUnownedIngredientIsBoughtWhenThePriceCanBePaid) {
    struct Case {
        const char* what;
        int paySort;
        int money, cash;
        bool bought;
        bool shopOpens;
        int moneyAfter, cashAfter;
    };
    // In both short cases the player holds plenty of the other currency, so paying from the wrong
    // purse would show. The two cases with exactly enough end at 0, which proves that a price
    // equal to the balance is accepted.
    const Case cases[] = {
        {"gems short", 2, 1000, 4, false, true, 1000, 4},
        {"gems enough", 2, 0, 5, true, false, 0, 0},
        {"coins short", 1, 99, 1000, false, true, 99, 1000},
        {"coins exactly", 1, 100, 0, true, false, 0, 0},
        {"ad kind", 0, 1000, 1000, false, false, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecipeFixture f;
        const int price = c.paySort == 2 ? 5 : c.paySort == 1 ? 100 : 0;
        f.receipts = json::array({Ingredient(0, 0.5f, true, 1, 10), Ingredient(1, 0.2f, true, 1, 10), Ingredient(2, 0.3f, false, c.paySort, price)});
        f.Launch();
        OpenMaker(f);
        // Adds the difference, which may be negative, so the balance is the case's own whatever
        // amount the fixture starts with.
        f.gm().Add_Money(c.money - f.gm().Get_CurMoney());
        f.gm().Add_Cash(c.cash - f.gm().Get_CurCash());

        Click(f, 2);

        EXPECT_EQ(f.gm().Get_Receipt(2)->IsGetted(), c.bought);
        EXPECT_EQ(f.Cell(2)->LockObject->ActiveSelf(), !c.bought);
        // The shop opens when coins or gems are lacking. An ingredient priced by an ad is neither
        // bought nor does it lead to the shop here.
        EXPECT_EQ(f.shop->ActiveSelf(), c.shopOpens);
        EXPECT_EQ(f.gm().Get_CurMoney(), c.moneyAfter);
        EXPECT_EQ(f.gm().Get_CurCash(), c.cashAfter);
        // Buying does not stack it; the next click does.
        EXPECT_EQ(f.BurgerLayers(), kBunsOnly);
        EXPECT_EQ(f.curKG->text, "0.0KG");
        if (c.bought) {
            Click(f, 2);
            EXPECT_EQ(f.BurgerLayers(), (std::vector<std::string>{"BunBottom", "Ingredient2", "BunTop"}));
            EXPECT_EQ(f.gm().Get_CurMoney(), c.moneyAfter) << "an owned ingredient costs nothing more";
            EXPECT_EQ(f.gm().Get_CurCash(), c.cashAfter);
        }
    }
}

TEST(RecipeMaker, OpeningFliesTheCameraAndHidesThePlayerAndTheButtonBar) {
    RecipeFixture f;
    f.Launch();
    engine::GameObject* player = f.game.Obj("/Player");
    engine::GameObject* buttonBar = f.game.Obj("ButtonSet");
    buttonBar->SetActive(true);
    // Read before the panel opens, because opening takes the camera off its parent.
    const glm::vec3 homePosition = f.camera->transform().Position();

    OpenMaker(f);
    // In the default restaurant the camera hangs below the player, who is hidden while the maker
    // is open. Without a parent it stays active and can fly on its own.
    EXPECT_EQ(f.camera->transform().Parent(), nullptr);
    EXPECT_NEAR(glm::length(f.camera->transform().Position() - homePosition), 0.0f, 1e-4f) << "detached where it was";
    EXPECT_FALSE(player->ActiveSelf());
    EXPECT_FALSE(buttonBar->ActiveSelf());
    // The pop-in starts enlarged and has settled at 1 after the quarter second ticked below.
    EXPECT_FLOAT_EQ(f.maker->transform().LocalScale().x, 1.601f);

    f.Tick(16);  // 0.25 s
    EXPECT_NEAR(glm::length(f.camera->transform().Position() - f.viewpoint->transform().Position()), 0.0f, 1e-4f);
    const glm::quat view = f.viewpoint->transform().Rotation();
    // A rotation can be written as q or as -q, so the absolute value of the dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(f.camera->transform().Rotation(), view)), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(f.maker->transform().LocalScale().x, 1.0f);
}

TEST(RecipeMaker, ExitGivesTheCameraBackAndReopeningStartsEmpty) {
    RecipeFixture f;
    f.Launch();
    engine::GameObject* player = f.game.Obj("/Player");
    OpenMaker(f);
    f.Tick(16);
    Click(f, 0);
    Click(f, 1);

    f.ui().ReceiptM_Exit();
    EXPECT_FALSE(f.maker->ActiveSelf());
    EXPECT_TRUE(player->ActiveSelf());
    // A new game: the HUD bar waits for the tutorial's end.
    EXPECT_FALSE(f.game.Obj("ButtonSet")->ActiveSelf());
    // Closing removes the buns as well, and the height goes back to 0 rather than to the 0.1 of an
    // open, empty burger. The buns are put back on the next opening.
    EXPECT_EQ(f.burger->transform().ChildCount(), 0);
    EXPECT_EQ(f.ui().Get_ReceiptM_CurKG(), 0.0f);
    EXPECT_EQ(f.ui().Get_ReceiptM_SaveY(), 0.0f);
    EXPECT_EQ(f.camera->transform().Parent(), &f.cameraHome->transform());
    EXPECT_EQ(f.camera->transform().LocalPosition(), glm::vec3(0.0f));
    // Back to the list, in list mode, with nothing created.
    EXPECT_TRUE(f.list->ActiveSelf());
    EXPECT_EQ(f.gm().Get_Burger_Information_Count(), 1);
    // A hidden equip button is what tells list mode from maker mode.
    EXPECT_TRUE(f.rows[0]->EquipButton.Get() && !f.rows[0]->EquipButton->gameObject().ActiveSelf());

    f.Tap(*f.addObject);
    EXPECT_EQ(f.BurgerLayers(), kBunsOnly);
    EXPECT_EQ(f.curKG->text, "0.0KG");
    EXPECT_TRUE(f.ui().Get_ReceiptM_Cur_Receipt().empty());
}

TEST(RecipeMaker, ClosingDuringTheFlightLeavesTheCameraAtHome) {
    RecipeFixture f;
    f.Launch();
    OpenMaker(f);
    // Two ticks are about 0.03 s, well inside the 0.25 s flight. The 30 ticks after closing last
    // longer than a whole flight, so one still running would have reached its end.
    f.Tick(2);
    f.ui().ReceiptM_Exit();
    f.Tick(30);
    // A flight left running would have carried the camera off, and its home with it.
    EXPECT_EQ(f.camera->transform().Parent(), &f.cameraHome->transform());
    EXPECT_NEAR(glm::length(f.camera->transform().LocalPosition()), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::length(f.camera->transform().Position() - f.cameraHome->transform().Position()), 0.0f, 1e-4f);
}

TEST(RecipeMaker, ConfirmingANameCreatesTheRecipeAndReturnsToTheListInListMode) {
    RecipeFixture f;
    f.Launch();
    f.game.Obj("Maker1")->SetActive(true);
    // Reached from a maker's popup: the list is in maker mode when "+" is pressed.
    f.ui().HamburgerChange_On(f.Maker(0));
    f.Tap(f.popupButton->gameObject());
    f.Tap(*f.addObject);
    ASSERT_TRUE(f.maker->ActiveSelf());
    Click(f, 0);
    Click(f, 1);

    f.ui().ReceiptM_Make();
    EXPECT_TRUE(f.namePopup->ActiveSelf());
    // The name popup is checked at the enlarged scale its own pop-in starts from, as no tick has
    // passed since it opened.
    EXPECT_FLOAT_EQ(f.namePopup->transform().LocalScale().x, 1.8396f);
    f.nameInput->SetText("Big One");
    // Drops the sounds of opening and stacking, so the count below belongs to the confirmation
    // alone.
    f.game.audio->Clear();
    f.ui().ReceiptM_Name_Yes();

    EXPECT_EQ(f.game.Played("MakeBurger"), 1);
    EXPECT_FALSE(f.namePopup->ActiveSelf());
    EXPECT_FALSE(f.maker->ActiveSelf());
    ASSERT_EQ(f.gm().Get_Burger_Information_Count(), 2);
    const Burger_Information* recipe = f.gm().Get_Burger_Information(1);
    EXPECT_EQ(recipe->Name(), "Big One");
    EXPECT_EQ(recipe->Get_ReceiptElement_Count(), 2);
    EXPECT_EQ(recipe->Get_ReceiptElement(0), 0);
    EXPECT_EQ(recipe->Get_ReceiptElement(1), 1);
    // Bottom bun 0.1, then layers of 0.2 and 0.3: the recipe keeps the height at which the top bun
    // sat.
    EXPECT_NEAR(recipe->Get_Height(), 0.6f, 1e-6f);
    // Saved at once.
    EXPECT_EQ(f.game.prefs().GetString("Burger_Informations1N"), "Big One");

    EXPECT_TRUE(f.list->ActiveSelf());
    EXPECT_EQ(f.ShownNames(), (std::vector<std::string>{"Default Burger", "Big One"}));
    EXPECT_EQ(f.rows[1]->KGText->text, "1.0KG");
    // Delete is shown and equip is hidden, so the list came back in list mode although it had been
    // left in maker mode.
    EXPECT_TRUE(f.rows[1]->DestroyButton->gameObject().ActiveSelf());
    EXPECT_FALSE(f.rows[1]->EquipButton->gameObject().ActiveSelf());
}

TEST(RecipeMaker, AnEmptyNameAndNoIngredientsAreAccepted) {
    RecipeFixture f;
    f.Launch();
    OpenMaker(f);
    f.ui().ReceiptM_Make();
    f.nameInput->SetText("left over");
    // Leaves text behind on purpose: cancelling closes the popup, and the text must be gone when
    // it opens again.
    f.ui().ReceiptM_Name_Exit();
    // Making again empties the input.
    f.ui().ReceiptM_Make();
    EXPECT_EQ(f.nameInput->GetText(), "");
    f.ui().ReceiptM_Name_Yes();

    ASSERT_EQ(f.gm().Get_Burger_Information_Count(), 2);
    const Burger_Information* recipe = f.gm().Get_Burger_Information(1);
    EXPECT_EQ(recipe->Name(), "");
    EXPECT_EQ(recipe->Get_ReceiptElement_Count(), 0);
    // With no layers the recipe's height is that of the bottom bun alone.
    EXPECT_FLOAT_EQ(recipe->Get_Height(), 0.1f);
    EXPECT_EQ(f.rows[1]->KGText->text, "0.0KG");
}

TEST(RecipeMaker, BuySuccessMarksOwnedWithoutSpendingOrRefresh) {
    RecipeFixture f;
    f.Launch();
    OpenMaker(f);
    const int money = f.gm().Get_CurMoney();
    ASSERT_FALSE(f.gm().Get_Receipt(3)->IsGetted());
    f.ui().ReceiptM_Buy_Success(3);
    EXPECT_TRUE(f.gm().Get_Receipt(3)->IsGetted());
    EXPECT_EQ(f.gm().Get_CurMoney(), money);
    EXPECT_TRUE(f.Cell(3)->LockObject->ActiveSelf()) << "shown as locked until the next refresh";
    // Repainting the cells is a separate step, so code that marks an ingredient as owned through
    // ReceiptM_Buy_Success has to follow it with this call before the lock disappears.
    f.ui().ReceiptM_UISet();
    EXPECT_FALSE(f.Cell(3)->LockObject->ActiveSelf());
}

// The default restaurant's panels, through the scene's own buttons and bindings, tapped
// where they show in a new game whose face editor the player has closed.
class DefaultRestaurantRecipes : public ::testing::Test, protected fixture::PlayedRestaurant {
protected:
    // The locale makes the game start in Korean, and the tests compare labels with Korean text.
    void SetUp() override { ASSERT_TRUE(Begin(11, "ko_KR.UTF-8")); }
    // A shop section's centre in the shop's view, 0 when the shop is scrolled to it.
    float ShopSectionOffset(const std::string& section) {
        auto& target = Get<engine::RectTransform>("UI/Shop/Window/View/Content/" + section);
        auto& view = Get<engine::RectTransform>("UI/Shop/Window/View");
        // The section's centre goes through world space into the view's own space, so the current
        // scroll position is included. Subtracting the view's centre then leaves the distance
        // still to scroll.
        const glm::vec3 world = target.transform().TransformPoint(glm::vec3(target.LocalRect().Center(), 0.0f));
        return view.transform().InverseTransformPoint(world).y - view.LocalRect().Center().y;
    }
    void Press(std::string_view button) { Tap(std::string(button)); }
};

TEST_F(DefaultRestaurantRecipes, ANewRecipeIsComposedNamedAndListed) {
    engine::Transform& camera = At("Player/CameraHome/Main Camera").transform();
    // Kept from before the list opens, to show at the end that the flight to the burger and back
    // left no offset.
    const glm::vec3 cameraAt = camera.Position();
    UIManager::Instance->Receipt_On(false);
    Tick(1);
    EXPECT_EQ(Get<engine::Text>("UI/RecipeList/Window/Rows/Row0/Name").text, "기본 버거");
    EXPECT_EQ(Get<engine::Text>("UI/RecipeList/Window/Rows/Row0/KG").text, "1.2KG");
    EXPECT_EQ(Get<engine::Text>("UI/RecipeList/Window/Title").text, "레시피");
    EXPECT_EQ(At("RecipeStudio/Slot0/Content").transform().ChildCount(), 1);

    // One maker, one recipe: the toast instead of the maker.
    Press("UI/RecipeList/Window/Add");
    EXPECT_EQ(Get<engine::Text>("UI/Toast/Text").text, "햄버거 생산기가 부족합니다");
    EXPECT_FALSE(At("UI/RecipeMaker").ActiveSelf());

    At("Restaurant/Kitchen/Maker1").SetActive(true);
    Press("UI/RecipeList/Window/Add");
    ASSERT_TRUE(At("UI/RecipeMaker").ActiveSelf());
    EXPECT_FALSE(At("UI/RecipeList").ActiveSelf());
    EXPECT_FALSE(At("Player").ActiveSelf());
    engine::Transform& cells = At("UI/RecipeMaker/Window/Cells/Content").transform();
    ASSERT_EQ(cells.ChildCount(), gm().Get_ReceiptCount());
    EXPECT_EQ(Get<engine::Text>("UI/RecipeMaker/Window/MaxKG").text, "MAX:9.8KG");

    // Cheese is owned from the start; lettuce costs coins the new game does not have.
    Tap(cells.GetChild(1)->gameObject());
    Tap(cells.GetChild(2)->gameObject());
    Tick(16);
    EXPECT_EQ(Get<engine::Text>("UI/RecipeMaker/Window/CurKG").text, "0.2KG");
    EXPECT_TRUE(At("UI/Shop").ActiveSelf());
    EXPECT_NEAR(ShopSectionOffset("Coins"), 0.0f, 0.5f) << "short of coins: the coin section";
    engine::RectTransform& shopContent = Get<engine::RectTransform>("UI/Shop/Window/View/Content");
    // The content must really have moved, or finding it at 0 after the gem purchase fails would
    // prove nothing.
    ASSERT_GT(shopContent.AnchoredPosition().y, 0.0f);
    EXPECT_FALSE(gm().Get_Receipt(2)->IsGetted());
    // The shop covers the maker: the player closes it before the next cell.
    Tap("UI/Shop/Window/Close");
    ASSERT_FALSE(At("UI/Shop").ActiveSelf());
    // Bacon costs gems, of which a new game has none.
    ASSERT_EQ(gm().Get_Receipt(4)->Pay_Sort(), Pay_Sort::CASH);
    Tap(cells.GetChild(4)->gameObject());
    Tick(2);
    ASSERT_TRUE(At("UI/Shop").ActiveSelf());
    EXPECT_EQ(shopContent.AnchoredPosition().y, 0.0f) << "short of gems: back at the top, at the gem section";
    EXPECT_FALSE(gm().Get_Receipt(4)->IsGetted());
    // Two buns and the cheese: neither the lettuce nor the bacon, both refused for lack of money,
    // was stacked.
    EXPECT_EQ(At("RecipeMakerStage/Burger").transform().ChildCount(), 3);
    EXPECT_NEAR(glm::length(camera.Position() - At("RecipeMakerStage/Viewpoint").transform().Position()), 0.0f, 1e-3f);
    Tap("UI/Shop/Window/Close");

    Press("UI/RecipeMaker/Window/Make");
    ASSERT_TRUE(At("UI/RecipeMaker/Window/NamePopup").ActiveSelf());
    // Cancelling returns to the maker with the burger kept, so the recipe can still be made by the
    // second press.
    Press("UI/RecipeMaker/Window/NamePopup/Cancel");
    EXPECT_FALSE(At("UI/RecipeMaker/Window/NamePopup").ActiveSelf());
    Press("UI/RecipeMaker/Window/Make");
    Get<engine::InputField>("UI/RecipeMaker/Window/NamePopup/Input").SetText("치즈 버거");
    Press("UI/RecipeMaker/Window/NamePopup/Confirm");

    ASSERT_EQ(gm().Get_Burger_Information_Count(), 2);
    EXPECT_EQ(gm().Get_Burger_Information(1)->Name(), "치즈 버거");
    EXPECT_FALSE(At("UI/RecipeMaker").ActiveSelf());
    EXPECT_TRUE(At("Player").ActiveSelf());
    EXPECT_NEAR(glm::length(camera.Position() - cameraAt), 0.0f, 1e-3f) << "the camera is back where it was";
    ASSERT_TRUE(At("UI/RecipeList").ActiveSelf());
    EXPECT_EQ(Get<engine::Text>("UI/RecipeList/Window/Rows/Row1/Name").text, "치즈 버거");
    // Each listed recipe has its own studio slot holding one model, and the new row fills the next
    // slot.
    EXPECT_EQ(At("RecipeStudio/Slot1/Content").transform().ChildCount(), 1);
    Tick(1);
    EXPECT_EQ(Get<engine::Text>("UI/RecipeList/Window/Rows/Row1/Destroy/Label").text, "삭제");

    Press("UI/RecipeList/Window/Close");
    EXPECT_FALSE(At("UI/RecipeList").ActiveSelf());
}

TEST_F(DefaultRestaurantRecipes, TheMakersPopupOpensTheListForThatMaker) {
    HamburgerMaker* maker = &Get<HamburgerMaker>("Restaurant/Kitchen/Maker0");
    // Row 1 needs a second recipe, so that equipping it changes the maker's index from that of the
    // default burger.
    gm().Add_Burger("Two", {0}, 0.3f, false);
    UIManager::Instance->HamburgerChange_On(maker);
    Tick(1);
    Press("UI/BurgerMakerPopup");
    ASSERT_TRUE(At("UI/RecipeList").ActiveSelf());
    // Opened through a maker's popup, the rows offer equip in place of delete, and equipping sets
    // the recipe of that maker and closes the list.
    EXPECT_TRUE(At("UI/RecipeList/Window/Rows/Row1/Equip").ActiveSelf());
    EXPECT_FALSE(At("UI/RecipeList/Window/Rows/Row1/Destroy").ActiveSelf());
    Press("UI/RecipeList/Window/Rows/Row1/Equip");
    EXPECT_EQ(maker->Get_Index(), 1);
    EXPECT_FALSE(At("UI/RecipeList").ActiveSelf());
}

}  // namespace

// Each ingredient's price shows the mark of what it is paid in, and only that one.
TEST_F(DefaultRestaurantRecipes, EveryPriceShowsTheMarkOfItsCurrency) {
    // Opens the maker directly rather than by the list's "+", so no second maker has to be active.
    UIManager::Instance->ReceiptM_On();
    Tick(1);
    // Built in ingredient order.
    const std::vector<UI_ReceiptDetailElement*> cells = scene->FindObjectsOfType<UI_ReceiptDetailElement>();
    ASSERT_EQ(static_cast<int>(cells.size()), gm().Get_ReceiptCount());
    std::set<::Pay_Sort> kinds;
    for (int i = 0; i < gm().Get_ReceiptCount(); ++i) {
        SCOPED_TRACE(i);
        const UI_ReceiptDetailElement& cell = *cells[static_cast<std::size_t>(i)];
        const ::Pay_Sort kind = gm().Get_Receipt(i)->Pay_Sort();
        kinds.insert(kind);
        // Stops the test at a cell with an unbound mark before the lines below use the references.
        ASSERT_TRUE(cell.GoldMark && cell.CashMark && cell.AdMark);
        // ActiveInHierarchy also asks that the parents are on, so a mark switched on inside a
        // hidden object does not count as shown.
        EXPECT_EQ(cell.GoldMark->ActiveInHierarchy(), kind == ::Pay_Sort::GOLD);
        EXPECT_EQ(cell.CashMark->ActiveInHierarchy(), kind == ::Pay_Sort::CASH);
        EXPECT_EQ(cell.AdMark->ActiveInHierarchy(), kind == ::Pay_Sort::AD);
    }
    // With a single currency in the catalogue, marks fixed to that one would pass the loop, so at
    // least two kinds must occur.
    EXPECT_GE(kinds.size(), 2u) << "the catalogue prices in more than one currency";
}
