/*
 * Runs a burger carrier frame by frame through its loop of fetching at the maker, delivering at
 * the counter, and waiting or discarding when it can do neither. Each test builds a fresh scene,
 * opens an order where one is needed, adds the carrier, then ticks until its hand count or
 * position shows the next stage. The order has to be running before the carrier is ticked, since
 * it decides whether there is anything to fetch. Time is counted in frames, 64 to the second.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/state/Burger.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/state/GameManager.h"
#include "game/restaurant/part_time_job/PartTimeJob_BurgerHand.h"
#include "tests/support/StaffScene.h"

namespace {

using fixture::StaffScene;
constexpr float kDt = StaffScene::kDt;

// Distance on the ground plane: y is dropped, so a difference in height between a walker and its
// target doesn't count.
float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

glm::vec3 At(const engine::Component& c) { return c.transform().Position(); }

}  // namespace

// Follows one full round trip at two levels and measures the walking speed on both legs.
TEST(PartTimeJob_BurgerHandTest, FetchesTheOrderedRecipeAndDeliversItAtItsLevelsSpeed) {
    struct Case {
        int level;
        float speed;
    };
    for (const Case& c : {Case{1, 1.0f}, Case{3, 1.4f}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        StaffScene s;
        // Staff start at level 1, so level 3 takes two raises. Index 0 is the carrier's kind.
        for (int l = 1; l < c.level; ++l) s.gm().Add_PartTimeJob_Level(0);
        s.OrderingCustomer(0, 3, true);
        const glm::vec3 start = StaffScene::kCounterAt + glm::vec3(0.0f, 0.0f, -3.0f);
        auto* carrier = s.Member<PartTimeJob_BurgerHand>("BurgerHand0", start);
        BurgerEatObject& hand = s.Hand(*carrier);
        s.Tick(kDt, 2);
        EXPECT_FLOAT_EQ(s.Agent(*carrier).speed, c.speed);

        // Toward the maker in a straight line, one second of walking.
        glm::vec3 from = At(*carrier);
        s.Tick(kDt, 64);
        EXPECT_NEAR(glm::distance(At(*carrier), from), c.speed, 1e-3f);
        // The distance to the maker can shrink by the full length walked only on a straight line.
        // At level 3 it has to drop by at least 1.399 in the second, so a detour fails even at the
        // right speed.
        EXPECT_LT(Flat(At(*carrier), StaffScene::kMakerAt) + c.speed, Flat(from, StaffScene::kMakerAt) + 1e-3f);
        EXPECT_GT(s.Anim(*carrier).GetFloat("Speed"), 0.9f) << "walking";

        ASSERT_GT(s.TickUntil([&] { return hand.Get_HandBurgerCount() > 0; }, 64 * 30), 0);
        const int carried = hand.Get_HandBurgerCount();

        // Back to the counter at the same speed, where the hand puts them on the stack.
        s.Tick(kDt, 2);
        // Measured afresh two frames after the pick-up, so that the way out doesn't count in the
        // second leg.
        from = At(*carrier);
        s.Tick(kDt, 64);
        EXPECT_NEAR(glm::distance(At(*carrier), from), c.speed, 1e-3f);
        EXPECT_LT(Flat(At(*carrier), StaffScene::kCounterAt) + c.speed, Flat(from, StaffScene::kCounterAt) + 1e-3f);
        ASSERT_GT(s.TickUntil([&] { return hand.Get_HandBurgerCount() == 0; }, 64 * 30), 0);
        EXPECT_EQ(s.counter.cashier->Get_Cashier_Element(0)->Get_Burger_Count(), carried);

        // The order is still open and the hand empty: it goes fetching again.
        s.Tick();
        EXPECT_TRUE(s.Agent(*carrier).HasPathFor(StaffScene::kMakerAt));
    }
}

TEST(PartTimeJob_BurgerHandTest, BurgersACounterRefusesAreThrownAwayMoreThan8sAfterTheLastFetch) {
    StaffScene s;
    // Every stack of the counter holds another recipe.
    for (int r = 1; r <= 6; ++r) {
        // Recipe 0 exists already, so these become 1 to 6 and take up all six stacks, leaving none
        // for the ordered recipe 0.
        s.gm().Add_Burger("R" + std::to_string(r), {r % 5}, 0.3f, false);
        ASSERT_TRUE(s.counter.cashier->Add_Burger(s.HandedBurger(r)));
    }
    s.OrderingCustomer(0, 2, true);
    auto* carrier = s.Member<PartTimeJob_BurgerHand>("BurgerHand0", StaffScene::kMakerAt + glm::vec3(0.0f, 0.0f, -2.0f));
    BurgerEatObject& hand = s.Hand(*carrier);
    ASSERT_GT(s.TickUntil([&] { return hand.Get_HandBurgerCount() > 0; }, 64 * 10), 0);
    const int carried = hand.Get_HandBurgerCount();
    // The references are taken while the burgers exist and turn false once they are destroyed.
    // Filtering by parent leaves out the six on the counter, and the size check keeps the later
    // loop from passing on an empty list.
    std::vector<engine::Ref<Burger>> held;
    for (Burger* b : s.scene().FindObjectsOfType<Burger>())
        if (b->transform().Parent() == &carrier->transform()) held.emplace_back(b);
    ASSERT_EQ(static_cast<int>(held.size()), carried);

    // The frame of the pick-up was the first without fetching: 8 s later is 512 frames on,
    // and the hand is cleared in the first frame after more than that.
    EXPECT_EQ(s.TickUntil([&] { return hand.Get_HandBurgerCount() == 0; }, 64 * 10), 513);
    EXPECT_LT(Flat(At(*carrier), StaffScene::kCounterAt), 1.0f) << "it waited at the counter";
    for (auto& b : held) EXPECT_FALSE(b) << "thrown away";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.counter.cashier->Get_Cashier_Element(i)->Get_Burger_Count(), 1);

    s.Tick();
    EXPECT_TRUE(s.Agent(*carrier).HasPathFor(StaffScene::kMakerAt)) << "the order is still open";
}

// Tells two idle cases apart: without an order the carrier walks to its counter, with an order it
// can't fetch it doesn't move.
TEST(PartTimeJob_BurgerHandTest, WithNothingToFetchItWaitsAtItsCounterOrWhereItIs) {
    struct Case {
        const char* name;
        int recipe;  // of the running order; -1 for none
        bool atCounter;
    };
    const Case cases[] = {
        {"no order: at its counter", -1, true},
        {"an order no maker makes: where it is", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StaffScene s;
        if (c.recipe > 0) {
            s.gm().Add_Burger("R1", {2}, 0.3f, false);
            s.OrderingCustomer(c.recipe, 2, true);
        }
        const glm::vec3 start = StaffScene::kCounterAt + glm::vec3(6.0f, 0.0f, -4.0f);
        auto* carrier = s.Member<PartTimeJob_BurgerHand>("BurgerHand0", start);
        // The start is about 7.2 from the counter, so 20 s leaves ample time to arrive at level
        // 1's speed of 1.
        s.Tick(kDt, 64 * 20);
        const glm::vec3 expected = c.atCounter ? StaffScene::kCounterAt : start;
        EXPECT_LT(Flat(At(*carrier), expected), 0.1f);
        EXPECT_LT(s.Anim(*carrier).GetFloat("Speed"), 0.01f) << "standing";
        EXPECT_EQ(s.Hand(*carrier).Get_HandBurgerCount(), 0);
        s.Tick(kDt, 64 * 5);
        EXPECT_LT(Flat(At(*carrier), expected), 0.1f) << "and stays";
    }
}
