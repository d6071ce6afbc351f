/*
 * Checks how burgers are assembled from recipes: which layers are made, how high each one sits and
 * which recipe indexes can be built. GameFixture supplies a launched game with known ingredient
 * heights, GameManager builds the objects, and Layers flattens the result into names and heights
 * to compare.
 */
#include <gtest/gtest.h>

#include "game/state/Burger.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/state/GameManager.h"
#include "tests/support/GameFixture.h"

using fixture::GameFixture;

namespace {

struct Layer {
    std::string name;
    float y;
};

// Keeps the order of the children, which the tests rely on: the two buns come first, the top one
// at index 0, then the ingredients from the bottom up.
std::vector<Layer> Layers(engine::GameObject& root) {
    std::vector<Layer> out;
    for (engine::Transform* child : root.transform().Children())
        out.push_back({child->gameObject().name, child->LocalPosition().y});
    return out;
}

TEST(BurgerObject, LayersStackOnTheirModelHeightsFromTheBottomBun) {
    GameFixture f;  // ingredients 0 and 1 measure 0.2 and 0.3
    f.Launch();
    GameManager& gm = f.gm();
    engine::GameObject* burger = gm.Make_Burger_Object(0);  // the default recipe: 0, 1, 0
    ASSERT_NE(burger, nullptr);
    EXPECT_EQ(burger->tag, "Burger");
    ASSERT_NE(burger->GetComponent<Burger>(), nullptr);
    EXPECT_EQ(burger->GetComponent<Burger>()->Get_Index(), 0);
    EXPECT_FALSE(burger->GetComponent<Burger>()->Get_Claimed());

    const std::vector<Layer> layers = Layers(*burger);
    ASSERT_EQ(layers.size(), 5u);
    EXPECT_EQ(layers[0].name, "BunTop");
    EXPECT_FLOAT_EQ(layers[0].y, 0.8007f);
    EXPECT_EQ(layers[1].name, "BunBottom");
    EXPECT_EQ(layers[1].y, 0.0f);
    const char* names[] = {"Ingredient0", "Ingredient1", "Ingredient0"};
    // Each layer starts where the one below ends: 0.1007, then + 0.2 = 0.3007, then + 0.3 =
    // 0.6007. The last 0.2 puts the top bun at 0.8007.
    const float ys[] = {0.1007f, 0.3007f, 0.6007f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layers[static_cast<std::size_t>(2 + i)].name, names[i]);
        EXPECT_FLOAT_EQ(layers[static_cast<std::size_t>(2 + i)].y, ys[i]);
    }
    // The root stands at the built height; nothing parents it.
    EXPECT_EQ(burger->transform().Parent(), nullptr);
    EXPECT_FLOAT_EQ(burger->transform().Position().y, 0.8007f);
}

TEST(BurgerObject, DefaultRecipeAndRecipeMakerMeasureHeightsDifferently) {
    GameFixture f;  // ingredients 0 and 1 measure 0.2 and 0.3
    f.Launch();
    GameManager& gm = f.gm();
    // The default recipe: h0 + 0.1 + h1 + h0 + 0.1.
    EXPECT_FLOAT_EQ(gm.Get_Burger_Information(0)->Get_Height(), 0.9f);
    // A built burger of it stands 0.1007 + the heights, not its stored spacing.
    engine::GameObject* built = gm.Make_Burger_Object(0);
    // The recipe stores 0.2 + 0.1 + 0.3 + 0.2 + 0.1 = 0.9, while the built object reaches 0.1007 +
    // 0.7 = 0.8007.
    EXPECT_FLOAT_EQ(built->transform().Position().y, 0.8007f);
}

TEST(BurgerObject, EmptyAndDeletedRecipesStillBuild) {
    GameFixture f;
    f.Launch();
    GameManager& gm = f.gm();
    // The default recipe holds index 0, so these two become 1 and 2.
    gm.Add_Burger("Buns", {}, 0.1f, false);
    gm.Add_Burger("Gone", {1}, 0.4f, false);
    // Deleting marks the recipe and leaves its slot, so index 2 stays valid and index 3 is the
    // first without a recipe.
    gm.Destroy_Burger(2);

    engine::GameObject* buns = gm.Make_Burger_Object(1);
    ASSERT_EQ(Layers(*buns).size(), 2u);
    EXPECT_FLOAT_EQ(buns->transform().Position().y, 0.1007f);
    // With no ingredients the top bun rests right on the bottom one's 0.1007.
    EXPECT_FLOAT_EQ(Layers(*buns)[0].y, 0.1007f);

    engine::GameObject* gone = gm.Make_Burger_Object(2);
    ASSERT_NE(gone, nullptr) << "a deleted recipe builds like any other";
    EXPECT_EQ(gone->GetComponent<Burger>()->Get_Index(), 2);
    // The height comes from the ingredient's model, 0.1007 + 0.3 = 0.4007, and not from the 0.4
    // passed to Add_Burger.
    EXPECT_FLOAT_EQ(gone->transform().Position().y, 0.1007f + 0.3f);

    EXPECT_EQ(gm.Make_Burger_Object(3), nullptr) << "no such recipe";
}

TEST(BurgerObject, ClaimingSetsTheFlag) {
    GameFixture f;
    f.Launch();
    engine::GameObject* built = f.gm().Make_Burger_Object(0);
    Burger* burger = built->GetComponent<Burger>();
    burger->Set_HamburgerMaker(f.Obj("Maker0")->GetComponent<HamburgerMaker>());
    burger->Set_Claimed(true);  // not in the maker's stock: nothing else happens
    EXPECT_TRUE(burger->Get_Claimed());
}

}  // namespace
