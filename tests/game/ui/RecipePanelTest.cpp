/*
 * Drives the recipe list through UIManager and through taps, then reads back what the player would
 * see: rows, preview models, buttons, toast and panels. Apart from the layer test, which needs
 * only a bare scene, the tests build a RecipeFixture and call Launch before they touch it. Three
 * numbers must stay apart here: a recipe's index, which never shifts, and its row and slot, which
 * close up after a deletion. The mode given to Receipt_On, maker or list, decides which row
 * buttons later refreshes show.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/Burger.h"
#include "game/state/Burger_Information.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_ReceiptElement.h"
#include "tests/support/RecipeFixture.h"

namespace {

using fixture::RecipeFixture;

// ActiveSelf reads the button's own flag, so a button can count as shown while the list around it
// is hidden. The case that closes the list before a refresh relies on this.
bool Shown(const engine::Ref<engine::Button>& button) {
    return button->gameObject().ActiveSelf();
}

// The recipe of the one model under a slot content; -1 when the slot is not holding exactly one.
int ModelRecipe(engine::GameObject* slot) {
    if (slot->transform().ChildCount() != 1) return -1;
    const Burger* burger = slot->transform().GetChild(0)->gameObject().GetComponent<Burger>();
    // A child without a Burger also gives -1. Zero would not do as the failure value, because it
    // is the index of the default recipe.
    return burger ? burger->Get_Index() : -1;
}

// Recipes "B1", "B2", ... of one ingredient each after the new game's default recipe.
void AddRecipes(RecipeFixture& f, int count) {
    // On a fresh game the names match the indexes: a count of 3 adds B1, B2 and B3 as recipes 1, 2
    // and 3 behind recipe 0. A count of 0 adds nothing.
    for (int i = 1; i <= count; ++i) f.gm().Add_Burger("B" + std::to_string(i), {2}, 0.35f, false);
}

TEST(RecipeList, StartUpRefreshesLeaveOneModelInTheLiveSlotOnly) {
    // Four makers: the new game sets each one's recipe, and each of those refreshes the list.
    RecipeFixture f;
    f.Launch();
    f.Tick();

    // If each refresh left its model behind, the slot would hold several children and ModelRecipe
    // would return -1 instead of 0.
    EXPECT_EQ(ModelRecipe(f.slots[0]), 0);
    for (std::size_t k = 1; k < f.slots.size(); ++k) EXPECT_EQ(f.slots[k]->transform().ChildCount(), 0) << "slot " << k;

    // Ingredients 0, 1, 0 measure 0.2, 0.3 and 0.2: the top bun stands at h = 0.8007,
    // and the model is lowered by two thirds of it, keeping the root's own layer.
    engine::Transform& root = *f.slots[0]->transform().GetChild(0);
    // With these numbers the root stands at about y = -0.5338.
    EXPECT_NEAR(root.LocalPosition().y, -0.8007f * 2.0f / 3.0f, 1e-5f);
    EXPECT_EQ(root.gameObject().layer, 0);
    // Without this check a model with no parts would pass, since the loop below would have nothing
    // to test.
    ASSERT_GT(root.ChildCount(), 0);
    for (engine::Transform* part : root.Children()) EXPECT_EQ(part->gameObject().layer, UIManager::Receipt_PreviewLayer);

    // The list is hidden, yet row 0 already names the recipe the previews film.
    EXPECT_FALSE(f.list->ActiveSelf());
    EXPECT_EQ(f.ShownNames(), std::vector<std::string>{"Default Burger"});
    EXPECT_EQ(f.rows[0]->KGText->text, "1.5KG");
}

TEST(RecipeList, RefreshAsksEveryPreviewCameraForOneRender) {
    RecipeFixture f;
    f.Launch();
    // Launching asks for renders of its own. These frames use them up, and the assertion below
    // confirms that every camera is back at 0, so the single pending frame found later comes from
    // the refresh alone.
    f.Tick(static_cast<int>(f.slotCameras.size()) * 8);
    for (engine::Camera* cam : f.slotCameras) ASSERT_EQ(f.previews->Get_PendingFrames(cam), 0);

    f.ui().Receipt_UISet(false);
    for (engine::Camera* cam : f.slotCameras) EXPECT_EQ(f.previews->Get_PendingFrames(cam), 1);
}

TEST(RecipeList, DeletingARowClosesUpTheRowsSlotsAndButtons) {
    RecipeFixture f;
    f.Launch();
    AddRecipes(f, 3);
    f.ui().Receipt_On(false);
    ASSERT_EQ(f.ShownNames(), (std::vector<std::string>{"Default Burger", "B1", "B2", "B3"}));

    f.Tap(f.rows[2]->DestroyButton->gameObject());

    EXPECT_TRUE(f.gm().Get_Burger_Information(2)->Destroyed());
    // Deleting only marks the recipe as destroyed. The entry keeps its place and the count stays
    // at 4, so B3 is still recipe 3 although it moves up to row 2.
    EXPECT_EQ(f.gm().Get_Burger_Information_Count(), 4);
    EXPECT_EQ(f.ShownNames(), (std::vector<std::string>{"Default Burger", "B1", "B3"}));
    // Slot 2, which preview texture 2 films, now holds recipe 3; slot 3 is empty at once.
    EXPECT_EQ(ModelRecipe(f.slots[2]), 3);
    EXPECT_EQ(f.slots[3]->transform().ChildCount(), 0);
    EXPECT_TRUE(f.list->ActiveSelf());

    // The new row 2 carries recipe 3's index, not its row number.
    f.Tap(f.rows[2]->DestroyButton->gameObject());
    // Using the row number would have hit recipe 2 again, which is already destroyed, and B3 would
    // have stayed in the list.
    EXPECT_TRUE(f.gm().Get_Burger_Information(3)->Destroyed());
    EXPECT_EQ(f.ShownNames(), (std::vector<std::string>{"Default Burger", "B1"}));
}

TEST(RecipeList, TheFirstLiveRecipeIsNeverDeleted) {
    RecipeFixture f;
    f.Launch();
    AddRecipes(f, 1);
    f.ui().Receipt_On(false);
    EXPECT_FALSE(Shown(f.rows[0]->DestroyButton));
    EXPECT_TRUE(Shown(f.rows[1]->DestroyButton));

    // A stray call for the first live recipe would leave customers nothing to order.
    f.ui().Receipt_Destroy(0);
    EXPECT_FALSE(f.gm().Get_Burger_Information(0)->Destroyed());
    EXPECT_EQ(f.ShownNames(), (std::vector<std::string>{"Default Burger", "B1"}));
}

TEST(RecipeList, ButtonsFollowTheModeTheListWasOpenedIn) {
    struct Case {
        const char* what;
        bool openedAsMachine;
        bool hideFirst;  // the list is closed before the order's refresh
        bool equipShown;
        bool deleteShown;  // on rows 1 and up
    };
    const Case cases[] = {
        {"open in maker mode, an order starts", true, false, true, false},
        {"open in list mode, an order starts", false, false, false, true},
        {"closed after maker mode, an order starts", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each case keeps the mode of one case from leaking into the next.
        RecipeFixture f;
        f.Launch();
        AddRecipes(f, 2);
        f.ui().Receipt_On(c.openedAsMachine);
        if (c.hideFirst) f.ui().Receipt_Off();
        // What a customer's order start or a maker's recipe change asks for.
        f.ui().Receipt_UISet(false);
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            EXPECT_EQ(Shown(f.rows[row]->EquipButton), c.equipShown);
            // Row 0 holds the first live recipe, so its delete button stays hidden in both modes.
            EXPECT_EQ(Shown(f.rows[row]->DestroyButton), row != 0 && c.deleteShown);
        }
    }
}

TEST(RecipeList, ListModeAfterMakerModeShowsTheDeleteButtonsAgain) {
    RecipeFixture f;
    f.Launch();
    AddRecipes(f, 2);
    f.ui().HamburgerChange_On(f.Maker(0));
    // The popup's button opens the list in maker mode. The assertion below makes sure of that, as
    // otherwise the later check for hidden equip buttons would prove nothing.
    f.Tap(f.popupButton->gameObject());
    ASSERT_TRUE(Shown(f.rows[1]->EquipButton));
    f.Tap(f.closeButton->gameObject());
    EXPECT_FALSE(f.list->ActiveSelf());

    // The recipe spot opens the list.
    f.ui().Receipt_On(false);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_FALSE(Shown(f.rows[row]->EquipButton));
        EXPECT_EQ(Shown(f.rows[row]->DestroyButton), row != 0);
    }
}

TEST(RecipeList, EquipGivesTheRecipeToTheMakerAndClosesOnlyTheList) {
    RecipeFixture f;
    f.Launch();
    AddRecipes(f, 2);
    // With recipe 1 gone, row 1 carries recipe 2. Equipping by row number would give the maker 1
    // and fail the index check below.
    f.gm().Destroy_Burger(1);
    HamburgerMaker* maker = f.Maker(0);
    f.ui().HamburgerChange_On(maker);
    f.ui().HamburgerChange_Off();
    // The maker stays the target after the popup hides; the hand shows it again.
    f.ui().HamburgerChange_On(maker);
    f.Tap(f.popupButton->gameObject());
    ASSERT_EQ(f.ShownNames(), (std::vector<std::string>{"Default Burger", "B2"}));

    f.Tap(f.rows[1]->EquipButton->gameObject());

    EXPECT_EQ(maker->Get_Index(), 2);
    EXPECT_EQ(f.ui().Get_HBM(), maker);
    EXPECT_FALSE(f.list->ActiveSelf());
    EXPECT_TRUE(f.popup->ActiveSelf());
}

TEST(RecipeList, RecipeWeightsShowOneDecimal) {
    RecipeFixture f;
    f.Launch();
    // A recipe without ingredients is accepted and still gets a row, and its weight keeps the
    // decimal: "0.0KG". The expected texts fit 0.5 per ingredient, so three give 1.5 and two give
    // 1.0.
    f.gm().Add_Burger("Empty", {}, 0.1f, false);
    f.gm().Add_Burger("Double", {2, 3}, 0.5f, false);
    f.ui().Receipt_On(false);
    EXPECT_EQ(f.rows[0]->KGText->text, "1.5KG");
    EXPECT_EQ(f.rows[1]->KGText->text, "0.0KG");
    EXPECT_EQ(f.rows[2]->KGText->text, "1.0KG");
    EXPECT_EQ(f.rows[1]->NameText->text, "Empty");
}

TEST(RecipeList, NoRecipeAtAllStillOpensTheList) {
    RecipeFixture f;
    f.Launch();
    // Going straight to GameManager avoids UIManager's refusal to delete the first live recipe.
    // The model placed at launch must then leave slot 0 as well.
    f.gm().Destroy_Burger(0);
    f.ui().Receipt_On(false);
    EXPECT_TRUE(f.list->ActiveSelf());
    EXPECT_TRUE(f.ShownNames().empty());
    for (engine::GameObject* slot : f.slots) EXPECT_EQ(slot->transform().ChildCount(), 0);
}

TEST(RecipeList, PlusChecksTheRecipeSlotsAndTheActiveMakers) {
    struct Case {
        const char* what;
        int extraRecipes;
        int activeMakers;
        std::string language;
        const char* toast;  // null: the recipe maker opens
    };
    // The recipe maker opens in the cases where active makers outnumber live recipes. One recipe
    // with two makers opens it, while two recipes with two makers give the toast. The default
    // recipe counts on top of extraRecipes.
    const Case cases[] = {
        {"one recipe, one maker", 0, 1, "en_US.UTF-8", "Not Enough Burger Makers"},
        {"one recipe, one maker, Korean", 0, 1, "ko_KR.UTF-8", "햄버거 생산기가 부족합니다"},
        {"two recipes, two makers", 1, 2, "en_US.UTF-8", "Not Enough Burger Makers"},
        {"one recipe, two makers", 0, 2, "en_US.UTF-8", nullptr},
        {"two recipes, four makers", 1, 4, "en_US.UTF-8", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::Options options;
        options.language = c.language;
        RecipeFixture f(options);
        f.Launch();
        // Starts at 1 because the first maker already counts as active: activeMakers = 2 switches
        // on Maker1 only.
        for (int i = 1; i < c.activeMakers; ++i) f.game.Obj("Maker" + std::to_string(i))->SetActive(true);
        AddRecipes(f, c.extraRecipes);
        f.ui().Receipt_On(false);
        // The plus button is visible in every case, even with too few makers. That shortage is
        // reported only after the tap.
        ASSERT_TRUE(f.addObject->ActiveSelf());

        f.Tap(*f.addObject);

        if (c.toast) {
            EXPECT_TRUE(f.toast->ActiveSelf());
            EXPECT_EQ(f.toastText->text, c.toast);
            EXPECT_TRUE(f.list->ActiveSelf());
            EXPECT_FALSE(f.maker->ActiveSelf());
        } else {
            EXPECT_FALSE(f.toast->ActiveSelf());
            EXPECT_FALSE(f.list->ActiveSelf());
            EXPECT_TRUE(f.maker->ActiveSelf());
        }
    }
}

TEST(RecipeList, PlusIsHiddenWithEverySlotUsedUntilTheNextOpening) {
    RecipeFixture f;
    f.Launch();
    for (int i = 1; i < 4; ++i) f.game.Obj("Maker" + std::to_string(i))->SetActive(true);
    // Five more recipes beside the default one make six, which fills every slot.
    AddRecipes(f, 5);
    f.ui().Receipt_On(false);
    EXPECT_FALSE(f.addObject->ActiveSelf());
    EXPECT_EQ(f.ShownNames().size(), 6u);

    f.Tap(f.rows[5]->DestroyButton->gameObject());
    EXPECT_FALSE(f.addObject->ActiveSelf()) << "a deletion leaves it as the opening set it";
    // With every slot used the rule refuses on its own, should the button be reached.
    f.gm().Add_Burger("B6", {2}, 0.35f, false);
    f.ui().Receipt_Add();
    EXPECT_FALSE(f.maker->ActiveSelf());
    // Six recipes against four makers would also fail the maker rule, so the missing toast shows
    // that the full slots are checked first and refuse silently.
    EXPECT_FALSE(f.toast->ActiveSelf());

    f.gm().Destroy_Burger(6);
    f.Tap(f.closeButton->gameObject());
    f.ui().Receipt_On(false);
    // Five recipes are live against four active makers, and the button still returns: its
    // visibility depends on free slots, not on makers.
    EXPECT_TRUE(f.addObject->ActiveSelf());
}

TEST(RecipeList, PanelsPopIn) {
    struct Case {
        const char* what;
        void (*open)(RecipeFixture&);
        // A pointer to a member, because each case builds its own fixture later and no panel
        // exists yet when the table is filled.
        engine::GameObject* RecipeFixture::*panel;
        float scale;
    };
    const Case cases[] = {
        {"burger-maker popup", [](RecipeFixture& f) { f.ui().HamburgerChange_On(f.Maker(0)); }, &RecipeFixture::popup, 2.4761f},
        {"recipe list", [](RecipeFixture& f) { f.ui().Receipt_On(false); }, &RecipeFixture::list, 1.7425f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecipeFixture f;
        f.Launch();
        c.open(f);
        engine::Transform& t = (f.*c.panel)->transform();
        // Read before any tick, so this is the scale the panel starts from. It then shrinks to 1.
        EXPECT_FLOAT_EQ(t.LocalScale().x, c.scale);
        f.Tick(8);  // 0.125 s
        EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
    }
}

TEST(RecipeList, LayersAreSetDepthFirstOnTheWholeTree) {
    engine::Scene scene;
    engine::GameObject* root = scene.CreateObject("root");
    engine::GameObject* a = scene.CreateObject("a", &root->transform());
    engine::GameObject* b = scene.CreateObject("b", &a->transform());
    // An inactive object two levels down must get the layer too, so the walk may not skip hidden
    // children.
    b->SetActive(false);
    UIManager::SetLayerRecursively(*root, 9);
    for (engine::GameObject* o : {root, a, b}) EXPECT_EQ(o->layer, 9) << o->name;
}

}  // namespace
