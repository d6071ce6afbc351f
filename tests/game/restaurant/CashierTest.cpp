/*
 * Tests a counter from both sides: burgers put onto its six stacks, and customers who queue,
 * order, are served and pay. Add_Burger fills the stacks, Order_Process moves one burger at a time
 * from a stack to the customer in front, and a completed takeout order pays onto the money pile
 * and frees the place for the next in line. ForceOrder fixes what a customer wants, so the results
 * do not hang on its own choice. A customer has to be created and ticked into the queue before its
 * order can be forced or served.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/state/Burger.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/restaurant/objects/MoneyObjectElement.h"
#include "tests/support/GameFloor.h"

namespace {

using fixture::CounterSet;
using fixture::GameFloor;
constexpr float kDt = GameFloor::kDt;

// One walk-in counter with three slots, and recipes 0 (the new game's) to 6.
struct CounterScene : GameFloor {
    CounterSet counter;
    // Slots and counters are set up before Build, which loads them with the scene; the counter can
    // be looked up only afterwards. The tick then lets it start, before a test puts burgers on it.
    explicit CounterScene(int slots = 3) {
        UseSlots("Cashier0", slots);
        RegisterCounters({"Cashier0"});
        RegisterTables({});
        Build();
        counter = CounterAt("Cashier0");
        PlacePlayer(kAway);
        Tick();
        // Added in order, so that the loop value is also the recipe's index after the existing 0.
        // The third argument runs from 0.30 to 0.55, different for each, and r % 5 turns 5 and 6
        // into 0 and 1.
        for (int r = 1; r <= 6; ++r) gm().Add_Burger("R" + std::to_string(r), {r % 5}, 0.25f + 0.05f * r, false);
    }
    Cashier& cashier() { return *counter.cashier; }
    // One entry per stack in stack order, so a comparison shows where a burger went and not just
    // that it was accepted.
    std::vector<int> Counts() {
        std::vector<int> counts;
        for (int i = 0; i < cashier().Get_Cashier_Element_Count(); ++i)
            counts.push_back(cashier().Get_Cashier_Element(i)->Get_Burger_Count());
        return counts;
    }
    // For set-up steps that must succeed: a refusal is reported here, rather than as a wrong count
    // later on.
    Burger* Put(int recipe) {
        Burger* b = HandedBurger(recipe);
        EXPECT_TRUE(cashier().Add_Burger(b));
        return b;
    }
    float Height(int recipe) { return gm().Get_Burger_Information(recipe)->Get_Height(); }
};

// The first stack that is empty or holds the recipe decides, and the search does not go on behind
// it. With five of recipe 0 on stack 0, a sixth is refused although stacks 1 to 5 are empty, while
// a burger of recipe 1 passes stack 0 and lands on stack 1.
TEST(CashierTest, PutsEachBurgerOnTheFirstStackOfItsRecipeOrTheFirstEmptyOne) {
    struct Case {
        const char* name;
        std::vector<int> before;  // put down in this order first
        int recipe;
        bool taken;
        std::vector<int> counts;  // per stack afterwards
    };
    const Case cases[] = {
        {"empty counter", {}, 0, true, {1, 0, 0, 0, 0, 0}},
        {"on top of its own", {0, 0}, 0, true, {3, 0, 0, 0, 0, 0}},
        {"next empty stack for another recipe", {0, 0}, 1, true, {2, 1, 0, 0, 0, 0}},
        {"first stack of the recipe full, a later one empty", {0, 0, 0, 0, 0}, 0, false, {5, 0, 0, 0, 0, 0}},
        {"full stack of another recipe is passed", {0, 0, 0, 0, 0}, 1, true, {5, 1, 0, 0, 0, 0}},
        {"every stack holds another recipe", {0, 1, 2, 3, 4, 5}, 6, false, {1, 1, 1, 1, 1, 1}},
        {"every stack holds something, one of its own", {0, 1, 2, 3, 4, 5}, 3, true, {1, 1, 1, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CounterScene f;
        for (int r : c.before) f.Put(r);
        // Handed over without Put, which would report the refusals expected in some cases as
        // failures.
        Burger* burger = f.HandedBurger(c.recipe);
        EXPECT_EQ(f.cashier().Add_Burger(burger), c.taken);
        EXPECT_EQ(f.Counts(), c.counts);
    }
}

TEST(CashierTest, StackedBurgersRiseByTheHeightsOfTheRecipesBelowAndSlideDownWhenOneIsServed) {
    CounterScene f;
    Burger* bottom = f.Put(1);
    Burger* middle = f.Put(1);
    Burger* top = f.Put(1);
    Burger* other = f.Put(2);
    // Burgers travel to their places over several frames, so positions are compared after they
    // have settled.
    f.Tick(kDt, 64);
    const glm::vec3 p0 = f.counter.stackPoints[0]->transform().Position();
    const float h = f.Height(1);
    // Compared exactly: a burger has to end on its point, not just close to it. The ones above get
    // a tolerance because their height is a sum of floats.
    EXPECT_EQ(bottom->transform().Position(), p0);
    EXPECT_NEAR(middle->transform().Position().y, p0.y + h, 1e-5f);
    EXPECT_NEAR(top->transform().Position().y, p0.y + 2.0f * h, 1e-5f);
    EXPECT_EQ(other->transform().Position(), f.counter.stackPoints[1]->transform().Position());

    // A customer takes the bottom burger: the others slide down onto the point.
    Customer* c = f.MakeCustomer("Guest", f.counter.slots[0]->transform().Position());
    // Created right at slot 0, the customer needs no walk; two ticks are enough to begin its visit
    // and join the queue.
    f.Tick(kDt, 2);
    ASSERT_EQ(f.cashier().Get_RecentCustomer(), c);
    // Recipe 1, two burgers, takeout. Two are ordered so that one hand-over leaves the order open
    // and the customer stays at the counter.
    ASSERT_TRUE(fixture::ForceOrder(*c, 1, 2, true));
    f.cashier().Order_Process();
    f.Tick(kDt, 64);
    // The bottom burger is served, so the middle one drops from h to exactly the stack point and
    // the top one from 2h to h.
    EXPECT_EQ(middle->transform().Position(), p0);
    EXPECT_NEAR(top->transform().Position().y, p0.y + h, 1e-5f);
}

TEST(CashierTest, ServesOneBurgerPerCallFromTheFirstStackOfTheRecipeAndNothingOnceComplete) {
    CounterScene f;
    // Stacks 0 and 1 hold recipes 1 and 2.
    f.Put(1);
    Burger* b1 = f.Put(2);
    Customer* c = f.MakeCustomer("Guest", f.counter.slots[0]->transform().Position());
    f.Tick(kDt, 2);
    ASSERT_TRUE(fixture::ForceOrder(*c, 1, 1, true));
    // Looks for a burger of the ordered recipe on the stacks and moves nothing; the hand-over is
    // Order_Process.
    EXPECT_TRUE(f.cashier().Find_Order_Burger_Exist());
    f.cashier().Order_Process();
    EXPECT_EQ(f.Counts(), (std::vector<int>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(c->Get_HandBurgerCount(), 1);

    // Stack 0 is empty again, so the next recipe-2 burger goes there, ahead of its own stack.
    Burger* b0 = f.Put(2);
    EXPECT_EQ(f.Counts(), (std::vector<int>{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(f.cashier().Get_Cashier_Element(0)->Get_Burger(0), b0);

    // The first order is complete (takeout, so it has paid and left): the next customer orders recipe 2.
    Customer* next = f.MakeCustomer("Next", f.counter.slots[0]->transform().Position());
    f.Tick(kDt, 2);
    ASSERT_EQ(f.cashier().Get_RecentCustomer(), next);
    // Recipe 2, one burger, not takeout: with its order complete this customer needs a seat and
    // stays in front, which the last part relies on.
    ASSERT_TRUE(fixture::ForceOrder(*next, 2, 1, false));
    f.cashier().Order_Process();
    EXPECT_EQ(f.Counts(), (std::vector<int>{0, 1, 0, 0, 0, 0})) << "stack 0 is served first";
    EXPECT_EQ(f.cashier().Get_Cashier_Element(1)->Get_Burger(0), b1);
    // Complete, and waiting for a seat (there is no table): nothing more is handed over.
    f.Tick(kDt, 4);
    EXPECT_TRUE(fixture::NoSeatShown(*next));
    // True although nothing more is owed, as it asks about the recipe and not about the rest of
    // the order. Order_Process itself has to stop at the ordered number, or the last burger would
    // go as well.
    EXPECT_TRUE(f.cashier().Find_Order_Burger_Exist());
    f.cashier().Order_Process();
    EXPECT_EQ(f.Counts(), (std::vector<int>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(next->Get_HandBurgerCount(), 1);
}

TEST(CashierTest, OrderProcessWithoutAnOrderOrWithoutTheRecipeHandsNothingOver) {
    CounterScene f;
    f.Put(1);
    // With an empty queue there is no customer to read an order from, and both calls have to cope
    // with that.
    f.cashier().Order_Process();  // nobody queues
    EXPECT_FALSE(f.cashier().Find_Order_Burger_Exist());
    EXPECT_EQ(f.Counts(), (std::vector<int>{1, 0, 0, 0, 0, 0}));

    Customer* c = f.MakeCustomer("Guest", f.counter.slots[0]->transform().Position());
    f.Tick(kDt, 2);
    // Recipe 0 is not on the counter, which holds a single burger of recipe 1.
    ASSERT_TRUE(fixture::ForceOrder(*c, 0, 2, true));
    EXPECT_FALSE(f.cashier().Find_Order_Burger_Exist());
    f.cashier().Order_Process();
    EXPECT_EQ(f.Counts(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c->Get_HandBurgerCount(), 0);
}

TEST(CashierTest, TheFirstHandOverAtTutorialStepThreeEndsTheTutorial) {
    struct Case {
        int step, after;
    };
    // Step 3 alone moves on, to 4, which also counts as the end; a world set to 4 reports the end
    // without any move.
    for (const Case c : {Case{2, 2}, Case{3, 4}, Case{4, 4}}) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        CounterScene f;
        f.gm().Set_TutorialInt(c.step);
        f.Put(0);
        Customer* guest = f.MakeCustomer("Guest", f.counter.slots[0]->transform().Position());
        f.Tick(kDt, 2);
        // Two burgers are ordered and one is served, so it is the hand-over that moves the step
        // and not the completed order.
        ASSERT_TRUE(fixture::ForceOrder(*guest, 0, 2, true));
        f.cashier().Order_Process();
        EXPECT_EQ(f.gm().Get_TutorialInt(), c.after);
        EXPECT_EQ(f.gm().Get_TutorialEnd(), c.after == 4);
    }
}

TEST(CashierTest, PaymentSendsOneBillPerBurgerFromTheCustomerAndTheNextOrderStartsWhileItWalks) {
    CounterScene f;
    Customer* first = f.MakeCustomer("First", f.counter.slots[0]->transform().Position());
    f.Tick(kDt, 2);
    // The second joins from far off.
    Customer* second = f.MakeCustomer("Second", GameFloor::kStart);
    f.Tick(kDt, 2);
    ASSERT_EQ(f.cashier().Get_WaitingCustomer_Count(), 2);
    EXPECT_FALSE(fixture::BubbleShown(*second));
    ASSERT_TRUE(fixture::ForceOrder(*first, 0, 3, true));
    // Put down and served in turn, so the counter holds at most one burger and every call serves
    // the one just added.
    for (int i = 0; i < 3; ++i) {
        f.Put(0);
        f.cashier().Order_Process();
    }
    // Payment comes with the tick after the last hand-over: three burgers give three bills of 100,
    // 300 in all.
    f.Tick();
    ASSERT_EQ(f.counter.pile->Get_Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.counter.pile->Get_Element(i)->Get_Reward(), 100);
        EXPECT_EQ(f.counter.pile->Get_Element(i)->Get_Giver(), &first->gameObject());
    }
    EXPECT_EQ(f.cashier().Get_WaitingCustomer_Count(), 1);
    // The paid customer left the queue in the tick before; this one makes the next in line the
    // current customer.
    f.Tick();
    EXPECT_EQ(f.cashier().Get_RecentCustomer(), second);
    EXPECT_TRUE(fixture::BubbleShown(*second));
    EXPECT_FALSE(second->Is_Arrived()) << "still on its way to the front slot";
    // The queue moved up: the second now heads for slot 0.
    EXPECT_EQ(second->Get_Agent()->Destination(), f.counter.slots[0]->transform().Position());
}

TEST(CashierTest, QueueMembersBeyondTheLastSlotWaitAtTheLastSlot) {
    GameFloor f;
    f.UseSlots("DriveCashier", 2);
    // Switched on in the scene data before it is loaded, so the counter runs from the first tick.
    f.EditObject("/DriveCashier", {{"active", true}});
    f.Build();
    const CounterSet drive = f.CounterAt("DriveCashier");
    // In a line behind the queue's slots.
    const glm::vec3 behind = drive.object->transform().Position() + glm::vec3(0.0f, 0.0f, 12.0f);
    std::vector<Customer*> cars;
    // The cars stand 2 apart, so they do not start inside each other. The last argument makes them
    // drive-through customers.
    for (int i = 0; i < 4; ++i)
        cars.push_back(f.MakeCustomer("Car" + std::to_string(i), behind + glm::vec3(-2.0f * i, 0.0f, 0.0f), true));
    f.Tick(kDt, 2);
    ASSERT_EQ(drive.cashier->Get_WaitingCustomer_Count(), 4);
    f.Tick(kDt, 256);
    const glm::vec3 last = drive.slots[1]->transform().Position();
    EXPECT_EQ(cars[0]->Get_Agent()->Destination(), drive.slots[0]->transform().Position());
    // The place in the queue is capped at the last slot: with two slots, cars 1, 2 and 3 all head
    // for slot 1.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(cars[i]->Get_Agent()->Destination(), last) << "car " << i;
}

TEST(CashierTest, ACounterWithoutItsStackPointsOrAQueueSlotIsRefused) {
    struct Case {
        const char* name;
        int slots, stackPoints;
    };
    // The loader refuses such a counter in scene data; one put together in code is refused
    // when it starts.
    for (const Case c : {Case{"no queue slot", 0, 6}, Case{"five stack points", 3, 5}}) {
        SCOPED_TRACE(c.name);
        // Opened before the scene runs, because the error is logged while the counter starts.
        engine::LogCapture log;
        GameFloor f;
        f.RegisterCounters({"Cashier0"});
        f.Build();
        CounterSet counter = f.CounterAt("Cashier0");
        nlohmann::json stacks = nlohmann::json::array(), queue = nlohmann::json::array();
        for (int i = 0; i < c.stackPoints; ++i) stacks.push_back("Cashier0/Stack" + std::to_string(i));
        for (int i = 0; i < c.slots; ++i) queue.push_back("Cashier0/Queue/Slot" + std::to_string(i));
        // Replaces the lists between loading and the first tick, so the counter finds the short
        // list when it starts.
        f.Set(*counter.cashier, {{"BurgerPosses", stacks}, {"WaitingPosses", queue}});
        Customer* guest = f.MakeCustomer("Guest", GameFloor::kStart);
        f.Tick(kDt, 8);
        EXPECT_TRUE(log.Contains("[Cashier] Cashier0: needs 6 BurgerPosses", engine::LogLevel::Error));
        // Holds for the case with three slots too: a refused counter gives up its queue as well,
        // and so no customer joins it.
        EXPECT_EQ(counter.cashier->Get_WaitingPosses_Count(), 0);
        EXPECT_FALSE(counter.cashier->Add_Burger(f.HandedBurger(0)));
        EXPECT_EQ(guest->Get_CurCashier(), nullptr) << "nobody joins a refused counter";
        EXPECT_FALSE(fixture::BubbleShown(*guest));
    }
}

}  // namespace
