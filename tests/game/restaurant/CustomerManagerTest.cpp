/*
 * Checks which pooled customers the manager shows, when it shows them and where they begin.
 * Walk-in customers are matched once, when the pool starts, with the queue slots of the active
 * counters; drive-through customers follow the active state of their counter from frame to frame.
 * The tests load a scene, tick it once so that the counters have started, call StartPool and tick
 * again before looking. A customer shown in one frame begins its visit in the next, so checks on
 * its counter need one more tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/CustomerManager.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "tests/support/GameFloor.h"

namespace {

using fixture::CounterSet;
using fixture::GameFloor;
constexpr float kDt = GameFloor::kDt;

// Returns pool indices and not a count, because which customers are shown tells which counter they
// were matched with.
std::vector<int> Shown(CustomerManager& pool) {
    std::vector<int> shown;
    for (int i = 0; i < pool.Get_Customer_Count(); ++i)
        if (pool.Get_Customer(i)->gameObject().ActiveSelf()) shown.push_back(i);
    return shown;
}

// Pool indices are dealt out in blocks, one block per counter and as long as its queue. An
// inactive counter keeps its block, hidden. With slots 2, 3, 2 and the middle counter off, 0 and 1
// go to the first, 2 to 4 stay hidden, 5 and 6 go to the third, and 7 to 9 are left over.
TEST(CustomerManagerTest, TheWalkInPoolHoldsOneCustomerPerQueueSlotOfTheCountersActiveAtStart) {
    struct Case {
        const char* name;
        std::vector<int> slots;
        std::vector<bool> active;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"slots 3, 3, 4 with the third counter not bought", {3, 3, 4}, {true, true, false}, {0, 1, 2, 3, 4, 5}},
        {"more customers than slots", {3, 3}, {true, true}, {0, 1, 2, 3, 4, 5}},
        {"an inactive counter between two active ones", {2, 3, 2}, {true, false, true}, {0, 1, 5, 6}},
        {"a counter without queue slots takes nobody", {2, 0, 2}, {true, true, true}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;  // the counter without slots is refused
        GameFloor f;
        std::vector<std::string> names;
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            names.push_back("Cashier" + std::to_string(i));
            // The loader refuses a counter without slots: that one is emptied once loaded.
            f.UseSlots(names.back(), std::max(c.slots[i], 1));
            f.EditObject("/" + names.back(), {{"active", c.active[i]}});
        }
        f.RegisterCounters(names);
        f.SetPool(10, 5);
        f.Build();
        std::vector<CounterSet> counters;
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            counters.push_back(f.CounterAt(names[i]));
            // Done before the first tick, so the counter starts without slots, is refused and
            // reports a queue length of 0. Its block is then empty and the next counter's
            // customers follow on directly: 0 to 3 for slots 2, 0, 2.
            if (c.slots[i] == 0) f.Set(*counters.back().cashier, {{"WaitingPosses", nlohmann::json::array()}});
        }
        // The counters have to start before the pool does, as the pool reads their slots.
        f.Tick();
        f.StartPool();
        f.Tick();
        CustomerManager& pool = f.pool();
        ASSERT_EQ(pool.Get_Customer_Count(), 10);
        ASSERT_EQ(pool.Get_CustomerCar_Count(), 5);
        EXPECT_EQ(Shown(pool), c.shown);
        f.Tick();
        for (int i : c.shown) EXPECT_NE(pool.Get_Customer(i)->Get_CurCashier(), nullptr) << "customer " << i;

        // Counters bought later add no walk-in customers until the next start.
        for (auto& counter : counters) counter.object->SetActive(true);
        f.Tick(kDt, 8);
        EXPECT_EQ(Shown(pool), c.shown);
    }
}

TEST(CustomerManagerTest, DriveThroughCustomersAreShownExactlyWhileTheirCounterIsActive) {
    GameFloor f;
    f.UseSlots("DriveCashier", 5);
    f.SetPool(0, 2);
    f.Build();
    const CounterSet drive = f.CounterAt("DriveCashier");
    f.Tick();
    f.StartPool();
    f.Tick();
    CustomerManager& pool = f.pool();
    ASSERT_EQ(pool.Get_CustomerCar_Count(), 2);
    // Two separate checks, not one and its opposite: with one car shown and the other hidden, both
    // are false and the test fails either way.
    auto shown = [&] {
        return pool.Get_CustomerCar(0)->gameObject().ActiveSelf() && pool.Get_CustomerCar(1)->gameObject().ActiveSelf();
    };
    auto hidden = [&] {
        return !pool.Get_CustomerCar(0)->gameObject().ActiveSelf() && !pool.Get_CustomerCar(1)->gameObject().ActiveSelf();
    };
    EXPECT_TRUE(hidden()) << "from the manager's first frame";
    f.Tick(kDt, 8);
    EXPECT_TRUE(hidden());
    EXPECT_EQ(drive.cashier->Get_WaitingCustomer_Count(), 0) << "hidden customers have not begun their visit";

    // Bought: they appear at the drive-through start point and queue at its counter.
    drive.object->SetActive(true);
    f.Tick();
    EXPECT_TRUE(shown());
    f.Tick();  // shown during the last frame's update, they start in this one
    for (int i = 0; i < 2; ++i) {
        Customer* car = pool.Get_CustomerCar(i);
        EXPECT_LT(glm::distance(car->transform().Position(), GameFloor::kCarStart), 0.2f);
        EXPECT_EQ(car->Get_CurCashier(), drive.cashier);
        EXPECT_TRUE(car->Get_IsCar());
    }
    // Lets the cars drive away from the start point, so that going on from there can be told from
    // starting over.
    f.Tick(kDt, 32);

    // Switched off, they vanish in place; shown again, they go on from there.
    drive.object->SetActive(false);
    f.Tick();
    EXPECT_TRUE(hidden());
    const glm::vec3 where = pool.Get_CustomerCar(1)->transform().Position();
    f.Tick(kDt, 32);
    // Exact, since a hidden customer does not move at all.
    EXPECT_EQ(pool.Get_CustomerCar(1)->transform().Position(), where);
    drive.object->SetActive(true);
    f.Tick();
    EXPECT_TRUE(shown());
    // The margin covers the frame or so that the car may already have driven since it was shown.
    EXPECT_LT(glm::distance(pool.Get_CustomerCar(1)->transform().Position(), where), 0.2f);
    // Still two: hiding did not take the cars out of the queue, and showing them did not enter
    // them a second time.
    EXPECT_EQ(drive.cashier->Get_WaitingCustomer_Count(), 2);
}

TEST(CustomerManagerTest, AStartPointSnapsOntoTheMeshWithinFiveOrTheCustomerKeepsTheRawPosition) {
    struct Case {
        const char* name;
        glm::vec3 point;
        glm::vec3 expected;
        // Room for the first step and for the edge lying slightly inside -40. The raw position
        // gets almost none, because off the mesh the customer cannot walk.
        float tolerance;
    };
    // The ground's walkable edge lies just inside x = -40.
    const Case cases[] = {
        // On the mesh the customer has walked one frame toward its counter (3 / 64).
        {"on the mesh", {-30.0f, 0.0f, -12.0f}, {-30.0f, 0.0f, -12.0f}, 0.1f},
        {"3 off the mesh", {-43.0f, 0.0f, -12.0f}, {-40.0f, 0.0f, -12.0f}, 0.5f},
        {"8 off the mesh", {-48.0f, 0.0f, -12.0f}, {-48.0f, 0.0f, -12.0f}, 0.001f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFloor f;
        // One slot and one customer, so customer 0 is certain to be shown and placed.
        f.UseSlots("Cashier0", 1);
        f.RegisterCounters({"Cashier0"});
        f.SetPool(1, 0);
        f.Build();
        // The loader refuses a start point beyond the snap reach, so this one is set once loaded.
        f.Set(f.pool(), {{"AI_StartObjects", {f.Marker("Entrance", c.point)->name}}});
        f.Tick();
        f.StartPool();
        f.Tick();
        // From x = -43 the mesh is about 3 away, within 5, and the customer is moved to the edge
        // near -40; from -48 it is about 8 away and the customer stays at -48.
        EXPECT_LT(glm::distance(f.pool().Get_Customer(0)->transform().Position(), c.expected), c.tolerance);
    }
}

}  // namespace
