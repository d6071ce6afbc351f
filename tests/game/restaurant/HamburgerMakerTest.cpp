/*
 * Checks how a maker produces burgers on a timer, stacks its stock and follows changes to the
 * recipe list. MakerWorld looks up the first maker and its parts, and its helpers turn their state
 * into a list of burgers, expected places and tick counts. The production tests use a fine step
 * for exact timing and a coarse one to fill the stock in few ticks. The recipe tests add and
 * delete recipes through the GameManager, then compare the maker's index, screen texture and
 * stock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetDb.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/VisualEffect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/state/Burger.h"
#include "game/state/Burger_Information.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/state/GameManager.h"
#include "tests/support/PlayerFixture.h"

namespace {

// 1/64 is exact in binary, so 192 steps add up to exactly 3 s. A step such as 0.01 would round and
// blur the border that the timing test relies on.
constexpr float kDt = 1.0f / 64;
// Where the test restaurant stands its first maker.
const glm::vec3 kMakerAt{10.0f, 0.0f, -20.0f};

// The test restaurant's first maker (active, recipe 0 since the new game's start-up) with
// its display, its effect and its four stock columns, as the shipped maker has them; the
// player stands far away.
class MakerWorld : public fixture::PlayerWorld {
public:
    MakerWorld() {
        makerObject = f.Obj("/Maker0");
        maker = f.Get<HamburgerMaker>("/Maker0");
        // The order matters: Slot() takes entry i % 4 as the column of burger i.
        for (int i = 0; i < 4; ++i) columns.push_back(f.Obj("/Maker0/Pos" + std::to_string(i)));
        image = f.Get<engine::RawImage>("/Maker0/Display/Screen");
        bam = f.Get<engine::VisualEffect>("/Maker0/Bam");
        rts = f.gm().BURGER_RT_LIST;
    }

    // Unclaimed burgers, oldest first: the stock.
    std::vector<Burger*> Stock() {
        // Claimed burgers still exist but no longer belong to the stock. Positions in this list
        // therefore shift down when an earlier burger is claimed.
        std::vector<Burger*> out;
        for (Burger* b : f.scene().FindObjectsOfType<Burger>())
            if (!b->Get_Claimed()) out.push_back(b);
        return out;
    }
    // Burger i stands in column i % 4 and row i / 4, so burger 29 is in column 1, seven burger
    // heights up. The height is that of recipe 0, so this holds only for stock of that recipe.
    glm::vec3 Slot(int i) const {
        const float h = GameManager::Instance->Get_Burger_Information(0)->Get_Height();
        return columns[static_cast<std::size_t>(i % 4)]->transform().Position() +
               glm::vec3(0.0f, h * static_cast<float>(i / 4), 0.0f);
    }
    // Ticks until the stock grows; the number of ticks, or -1 within `limit`.
    int TicksToNextBurger(float dt, int limit) {
        // Compares with the count at the start, so a burger claimed during the wait would hide a
        // new one.
        const int before = maker->Get_Burger_Count();
        for (int n = 1; n <= limit; ++n) {
            Tick(dt);
            if (maker->Get_Burger_Count() > before) return n;
        }
        return -1;
    }

    engine::GameObject* makerObject = nullptr;
    HamburgerMaker* maker = nullptr;
    std::vector<engine::GameObject*> columns;
    engine::RawImage* image = nullptr;
    engine::VisualEffect* bam = nullptr;
    std::vector<engine::RenderTexture*> rts;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace

TEST(HamburgerMakerProduction, TheFirstBurgerComesOnlyOnceMoreThanThreeSecondsHavePassed) {
    MakerWorld w;
    // Frame n tests (n - 1) / 64 > 3: frame 193 has exactly 3 s and waits, frame 194 builds.
    // The world's first frame has run.
    EXPECT_EQ(w.TicksToNextBurger(kDt, 400), 193);
    std::vector<Burger*> stock = w.Stock();
    ASSERT_EQ(stock.size(), 1u);
    EXPECT_EQ(stock[0]->Get_Index(), 0);
    EXPECT_EQ(w.bam->PlayCount(), 1);
    // Placed 1 above the maker, it has taken its first step toward column 0.
    const glm::vec3 spawn = kMakerAt + glm::vec3(0.0f, 1.0f, 0.0f);
    // At 12 units per second one frame covers 0.1875. The burger is built and moved within the
    // same tick, so it is never seen at the spawn point itself.
    ExpectNear(stock[0]->transform().Position(), engine::math::MoveTowards(spawn, w.Slot(0), 12.0f * kDt), "first step");

    // Then one per period: a production leaves the timer at one frame's time.
    EXPECT_EQ(w.TicksToNextBurger(kDt, 400), 193);
    // Half a second at 12 units per second covers up to 6 units, enough to reach a column, and is
    // too short for a third burger.
    w.Tick(kDt, 32);
    ExpectNear(w.Stock()[0]->transform().Position(), w.Slot(0), "column 0");
    ExpectNear(w.Stock()[1]->transform().Position(), w.Slot(1), "column 1");
}

TEST(HamburgerMakerProduction, TheStockStopsAtThirtyAndRefillsAtTheNextFiring) {
    MakerWorld w;
    // 0.25 is exact in binary too: 12 ticks give 3 s, which is not yet over the limit, and the
    // 13th gives 3.25 s.
    constexpr float dt = 0.25f;
    int tick = w.TicksToNextBurger(dt, 20);
    ASSERT_GT(tick, 0);
    // The origin of the timer's grid. Later firings are measured from here, so the length of the
    // first wait need not be known.
    const int firstFiring = tick;
    // Every later firing is 13 ticks on (13 x 0.25 > 3).
    for (int n = 2; n <= 30; ++n) {
        const int wait = w.TicksToNextBurger(dt, 20);
        ASSERT_EQ(wait, 13) << "burger " << n;
        tick += wait;
    }
    EXPECT_EQ(w.maker->Get_Burger_Count(), 30);
    // Spans three more firings with a full stock. The effect's count must stay at 30 as well,
    // since it plays only when a burger is built.
    w.Tick(dt, 13 * 3);
    tick += 13 * 3;
    EXPECT_EQ(w.maker->Get_Burger_Count(), 30) << "the timer fires and builds nothing";
    EXPECT_EQ(w.bam->PlayCount(), 30);

    // A hand claims one between two firings; the next burger comes at the next firing.
    w.Tick(dt, 5);
    tick += 5;
    w.Stock()[7]->Set_Claimed(true);
    EXPECT_EQ(w.maker->Get_Burger_Count(), 29);
    // The claim comes 5 ticks after a firing, so the refill is due 8 ticks later. If a full stock
    // halted the timer or a claim restarted it, the remainder below would not be 0.
    tick += w.TicksToNextBurger(dt, 20);
    EXPECT_EQ((tick - firstFiring) % 13, 0) << "on the timer's grid";
    EXPECT_EQ(w.maker->Get_Burger_Count(), 30);
}

TEST(HamburgerMakerProduction, TheStockFillsFourColumnsAndClosesUpWhenOneIsTaken) {
    MakerWorld w;
    constexpr float dt = 0.25f;
    while (w.maker->Get_Burger_Count() < 30) w.Tick(dt);
    // Two seconds let the last burgers reach their places before positions are compared.
    w.Tick(dt, 8);
    std::vector<Burger*> stock = w.Stock();
    ASSERT_EQ(stock.size(), 30u);
    struct Case {
        int index;
        int column, row;
    };
    const Case cases[] = {{0, 0, 0}, {3, 3, 0}, {4, 0, 1}, {7, 3, 1}, {28, 0, 7}, {29, 1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Checks the table itself: 29 must equal 1 + 4 * 7.
        ASSERT_EQ(c.column + 4 * c.row, c.index);
        ExpectNear(stock[static_cast<std::size_t>(c.index)]->transform().Position(), w.Slot(c.index), "place");
    }

    // Taking burger 0 moves every later one back a place: from column 0 of a row to column 3 below.
    stock[0]->Set_Claimed(true);
    stock[0]->transform().SetPosition({0.0f, -10.0f, 0.0f});
    w.Tick(dt, 8);
    // The list was taken before the claim, so burger k must now stand at Slot(k - 1). Burger 4
    // thus drops from row 1 to column 3 of row 0.
    ExpectNear(stock[1]->transform().Position(), w.Slot(0), "burger 1 to column 0");
    ExpectNear(stock[4]->transform().Position(), w.Slot(3), "burger 4 to column 3 of row 0");
    ExpectNear(stock[29]->transform().Position(), w.Slot(28), "burger 29 to column 0 of row 7");
}

TEST(HamburgerMakerRecipe, SetIndexShowsTheLivePositionsTextureAndDestroysTheStock) {
    struct Case {
        const char* name;
        int extraRecipes;       // added after recipe 0
        std::vector<int> deleted;
        int setTo;
        int texture;            // BURGER_RT_LIST entry shown
    };
    // The texture is the number of live recipes below the chosen one. With recipes 1 and 2
    // deleted, recipe 3 comes right after recipe 0 and shows entry 1. The first case shows that
    // setting the same recipe again clears the stock too.
    const Case cases[] = {
        {"the recipe it already has", 0, {}, 0, 0},
        {"recipes 0 and 2 live, 1 deleted", 2, {1}, 2, 1},
        {"no deletion", 3, {}, 3, 3},
        {"two deleted below", 3, {1, 2}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakerWorld w;
        GameManager& gm = w.f.gm();
        for (int i = 0; i < c.extraRecipes; ++i) gm.Add_Burger("Recipe" + std::to_string(i + 1), {0, 2, 0}, 0.6f, false);
        for (int d : c.deleted) gm.Destroy_Burger(d);
        while (w.maker->Get_Burger_Count() < 2) w.Tick(0.25f);
        // A Ref reports null once its object is destroyed, whereas a plain pointer would dangle
        // and could not be tested.
        std::vector<engine::Ref<Burger>> old;
        for (Burger* b : w.Stock()) old.emplace_back(b);

        w.maker->Set_Index(c.setTo);
        EXPECT_EQ(w.maker->Get_Index(), c.setTo);
        EXPECT_EQ(w.image->renderTexture, w.rts[static_cast<std::size_t>(c.texture)]);
        EXPECT_EQ(w.maker->Get_Burger_Count(), 0);
        for (auto& b : old) EXPECT_TRUE(b.IsNull()) << "the stock's objects are destroyed";
    }
}

TEST(HamburgerMakerRecipe, ADeletedRecipeGivesWayToTheFirstLiveOneInTheNextStep) {
    struct Case {
        const char* name;
        int recipe;
        bool deleteOwn;
        std::vector<int> deleteOthers;
        int index;    // after the next step
        int texture;
        bool stockKept;
    };
    // A maker whose recipe is gone falls back to recipe 0 and loses its stock. One whose recipe
    // lives keeps both, but its texture moves: with recipe 1 deleted, recipe 3 drops from entry 3
    // to entry 2.
    const Case cases[] = {
        {"its own recipe deleted", 3, true, {}, 0, 0, false},
        {"a recipe below deleted: the display follows", 3, false, {1}, 3, 2, true},
        {"a recipe above deleted", 1, false, {2}, 1, 1, true},
        {"an index naming no recipe", 9, false, {}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakerWorld w;
        GameManager& gm = w.f.gm();
        for (int i = 1; i <= 3; ++i) gm.Add_Burger("Recipe" + std::to_string(i), {1}, 0.4f, false);
        w.maker->Set_Index(c.recipe);
        while (w.maker->Get_Burger_Count() < 1 && c.recipe < gm.Get_Burger_Information_Count()) w.Tick(0.25f);
        // There are four recipes, so index 9 skips the wait above and its stock is 0 here.
        const int stock = w.maker->Get_Burger_Count();
        if (c.deleteOwn) gm.Destroy_Burger(c.recipe);
        for (int d : c.deleteOthers) gm.Destroy_Burger(d);

        // A single step must be enough, since the maker compares its recipe with the list in its
        // own step.
        w.Tick(kDt);
        EXPECT_EQ(w.maker->Get_Index(), c.index);
        EXPECT_EQ(w.image->renderTexture, w.rts[static_cast<std::size_t>(c.texture)]);
        EXPECT_EQ(w.maker->Get_Burger_Count(), c.stockKept ? stock : 0);
    }
}

TEST(HamburgerMakerProduction, AnInactiveMakerProducesNothing) {
    MakerWorld w;
    HamburgerMaker* idle = w.f.Obj("Maker1")->GetComponent<HamburgerMaker>();
    ASSERT_FALSE(w.f.Active("Maker1"));
    // Ten seconds are enough for several firings. The active maker's stock below proves that time
    // really passed for production.
    w.Tick(0.25f, 40);
    EXPECT_EQ(idle->Get_Burger_Count(), 0);
    EXPECT_GT(w.maker->Get_Burger_Count(), 0);
}
