/*
 * Runs customers through a simulated restaurant floor and checks their orders, choice of counter,
 * payment, seating, meal, exit and reuse. Tests on a GameFloor arrange slots, registries and the
 * pool before Build(), tick so that start-up code runs, then create guests directly or through the
 * pool and step frames. ForceOrder replaces the random order where a known one is needed, and
 * burgers reach a guest through the counter's Add_Burger and Order_Process pair or directly
 * through Gave_Burger. QueueScene holds the one-counter setup that several tests share. The last
 * test uses a PlayedRestaurant and acts through taps and the player's position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/state/Burger.h"
#include "game/state/Burger_Information.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/CustomerManager.h"
#include "game/state/GameManager.h"
#include "game/state/StoreManager.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/restaurant/objects/MoneyObjectElement.h"
#include "tests/support/PlayedRestaurant.h"
#include "tests/support/GameFloor.h"

namespace {

using fixture::CounterSet;
using fixture::GameFloor;
using fixture::TableSet;
// Exact frame counts further down, such as 193 for a burger and 66 at the exit, hold only for this
// step length.
constexpr float kDt = GameFloor::kDt;

// Height is left out, so a point directly above or below another counts as distance 0. Tests that
// care about the floor check y separately.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// The result of GetComponent is dereferenced unchecked, so the customer must have an "Order/Bg"
// part that carries an Image.
engine::Color BubbleTint(const Customer& c) {
    return fixture::CustomerPart(c, "Order/Bg")->GetComponent<engine::Image>()->color;
}

// Green is expected for takeout and drive-through orders, white for orders eaten at a table.
const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// ---------------------------------------------------------------- order

TEST(CustomerTest, AnOrderDrawsRecipeThenTakeoutThenCountAmongTheLiveRecipes) {
    // A car's order is takeout whatever the draw says, but the draw is still made, so both kinds
    // use up the same three random numbers.
    for (const bool isCar : {false, true}) {
        SCOPED_TRACE(isCar ? "drive-through" : "walk-in");
        GameFloor f;
        f.Build();
        f.Tick();
        // Recipe 0 already exists, so these become 1 to 3. Deleting 1 leaves a gap: position 1 in
        // the live list is then recipe 2, which tells a recipe's index apart from its position.
        for (int r = 1; r <= 3; ++r) f.gm().Add_Burger("R" + std::to_string(r), {0}, 0.3f, false);
        f.gm().Destroy_Burger(1);
        const std::vector<int> live = {0, 2, 3};
        Customer* c = f.MakeCustomer("Guest", GameFloor::kStart, isCar);
        f.Tick();
        std::set<int> recipes, counts;
        for (int i = 0; i < 60; ++i) {
            // The copy predicts the draws without advancing the scene's own generator. It must be
            // taken anew before each GoodToOrder(), which moves the real one on.
            engine::Random expected = f.scene().Random();
            // These calls must stay in this order, since each consumes the next number of the
            // sequence. The upper bound of Range is exclusive: 0 to 2 picks one of three live
            // recipes, and takeout comes up for one value in five.
            const int k = expected.Range(0, 3);
            const bool takeout = expected.Range(0, 5) == 0;
            const int count = expected.Range(1, f.gm().Get_PlayerMaxHand() - 1);
            c->GoodToOrder();
            ASSERT_EQ(c->Get_OrderBurgerIndex(), live[static_cast<std::size_t>(k)]);
            ASSERT_EQ(c->Get_IsTakeOut(), takeout || isCar);
            ASSERT_EQ(c->Get_OrderBurgerCount(), count);
            // Exactly three draws: the next one comes out the same.
            ASSERT_EQ(f.scene().Random().NextUInt64(), expected.NextUInt64());
            EXPECT_TRUE(fixture::BubbleShown(*c));
            EXPECT_EQ(BubbleTint(*c), (takeout || isCar) ? kGreen : kWhite);
            // The picture goes by position in the live list, not by recipe index: an order for
            // recipe 2 shows entry 1 here, because recipe 1 is gone.
            EXPECT_EQ(fixture::CustomerPart(*c, "Order/Bg/Picture")->GetComponent<engine::RawImage>()->renderTexture,
                      f.gm().BURGER_RT_LIST[static_cast<std::size_t>(k)]);
            EXPECT_EQ(fixture::BubbleCount(*c), std::to_string(count));
            recipes.insert(c->Get_OrderBurgerIndex());
            counts.insert(count);
        }
        // Confirms that the 60 orders really covered the recipes on both sides of the gap, so the
        // index checks above were not met by recipe 0 alone.
        EXPECT_EQ(recipes, (std::set<int>{0, 2, 3}));
    }
}

// The largest order is two below the hand capacity because the draw is Range(1, capacity - 1) with
// an exclusive end. A largest order of 3 thus means a capacity of 5.
TEST(CustomerTest, AnOrderHasOneToCapacityLessTwoBurgers) {
    struct Case {
        int capacityUpgrades;
        std::set<int> counts;
    };
    // Each upgrade is expected to raise the largest order by two: 3, then 5, then 7.
    for (const Case& c : {Case{0, {1, 2, 3}}, Case{1, {1, 2, 3, 4, 5}}, Case{2, {1, 2, 3, 4, 5, 6, 7}}}) {
        SCOPED_TRACE("upgrades " + std::to_string(c.capacityUpgrades));
        GameFloor f;
        f.Build();
        f.Tick();
        for (int i = 0; i < c.capacityUpgrades; ++i) f.gm().Add_Upgrade_Level(1);
        Customer* guest = f.MakeCustomer("Guest", GameFloor::kStart);
        f.Tick();
        std::set<int> seen;
        // The sets must match exactly, so each value has to turn up at least once and none may lie
        // outside. With at most seven values, the chance that 300 draws miss one is negligible.
        for (int i = 0; i < 300; ++i) {
            guest->GoodToOrder();
            seen.insert(guest->Get_OrderBurgerCount());
        }
        EXPECT_EQ(seen, c.counts);
    }
}

// One counter with two slots and the registry's `tables`; Open() puts a guest at its front
// whose order has started.
struct QueueScene : GameFloor {
    CounterSet counter;
    Customer* guest = nullptr;
    // Slots and registries are arranged before Build(), and the counter is looked up only after
    // it. An empty list of tables gives a restaurant where nobody can be seated.
    explicit QueueScene(const std::vector<std::string>& tables) {
        UseSlots("Cashier0", 2);
        RegisterCounters({"Cashier0"});
        RegisterTables(tables);
        Build();
        counter = CounterAt("Cashier0");
    }
    // The guest is created right at the front slot, so no walking time enters the tests. An ASSERT
    // that fails here only leaves Open(); the calling test runs on.
    void Open() {
        Tick();
        guest = MakeCustomer("Guest", counter.slots[0]->transform().Position());
        Tick(kDt, 2);
        ASSERT_EQ(counter.cashier->Get_RecentCustomer(), guest);
    }
    // Each burger is put on the counter and processed before the next one is added. They are of
    // recipe 0, so a test should force an order for that recipe first.
    void Serve(int count) {
        for (int i = 0; i < count; ++i) {
            counter.cashier->Add_Burger(HandedBurger(0));
            counter.cashier->Order_Process();
        }
    }
};

TEST(CustomerTest, TheBubbleCountsDownAndHidesWhenTheOrderEnds) {
    struct Case {
        const char* name;
        bool takeout;
        bool signAfter, paidAfter;
    };
    // No table is registered, so the same three burgers lead to two endings: takeout pays and
    // leaves the queue, while eat-in shows the no-seat sign and stays at the front unpaid.
    for (const Case& c : {Case{"takeout", true, false, true}, Case{"eat-in without a seat", false, true, false}}) {
        SCOPED_TRACE(c.name);
        QueueScene f({});
        f.Open();
        ASSERT_TRUE(fixture::ForceOrder(*f.guest, 0, 3, c.takeout));
        EXPECT_EQ(fixture::BubbleCount(*f.guest), "3");
        // The burgers go straight to the guest with no tick in between, so the count must change
        // inside Gave_Burger itself. At "0" the bubble is still up, since hiding it is left to the
        // next frame.
        for (const char* left : {"2", "1", "0"}) {
            EXPECT_TRUE(f.guest->Gave_Burger(f.HandedBurger(0)));
            EXPECT_EQ(fixture::BubbleCount(*f.guest), left);
            EXPECT_TRUE(fixture::BubbleShown(*f.guest));
        }
        Burger* extra = f.HandedBurger(0);
        EXPECT_FALSE(f.guest->Gave_Burger(extra)) << "the order is complete";
        EXPECT_EQ(f.guest->Get_HandBurgerCount(), 3);
        // The end of the order is handled in the guest's frame step, not in the call that gave the
        // last burger.
        f.Tick();
        EXPECT_FALSE(fixture::BubbleShown(*f.guest));
        EXPECT_EQ(fixture::NoSeatShown(*f.guest), c.signAfter);
        // The pile grows by one for each burger paid for, hence 3 for this order.
        EXPECT_EQ(f.counter.pile->Get_Count(), c.paidAfter ? 3 : 0);
        EXPECT_EQ(f.counter.cashier->Get_WaitingCustomer_Count(), c.paidAfter ? 0 : 1);
    }
}

// A burger rests at the sum of the heights below it, and its own height does not count. For
// recipes 0, 1, 0 the offsets are 0, h0 and h0 + 0.5.
TEST(CustomerTest, CarriedBurgersStackOnTheHandByTheirRecipesHeights) {
    QueueScene f({});
    f.Open();
    // This becomes recipe 1. Its height of 0.5 is what the third burger must add on top of h0.
    f.gm().Add_Burger("Tall", {0}, 0.5f, false);
    ASSERT_TRUE(fixture::ForceOrder(*f.guest, 0, 3, true));
    std::vector<Burger*> burgers = {f.HandedBurger(0), f.HandedBurger(1), f.HandedBurger(0)};
    for (Burger* b : burgers) f.guest->Gave_Burger(b);
    f.Tick(kDt, 64);
    // The hand is read after the ticks, because a guest with a finished takeout order walks off
    // and carries the stack along.
    const glm::vec3 hand = fixture::CustomerPart(*f.guest, "Hand")->transform().Position();
    const float h0 = f.gm().Get_Burger_Information(0)->Get_Height();
    EXPECT_NEAR(glm::distance(burgers[0]->transform().Position(), hand), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(burgers[1]->transform().Position(), hand + glm::vec3(0.0f, h0, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(burgers[2]->transform().Position(), hand + glm::vec3(0.0f, h0 + 0.5f, 0.0f)), 0.0f, 1e-4f);
}

TEST(CustomerTest, WithNoFreeCleanSeatTheFrontWaitsUnpaidAndTheQueueBehindItWaits) {
    struct Case {
        const char* name;
        bool dirty;  // otherwise the only table is not bought yet
    };
    for (const Case& c : {Case{"the only seat is dirty", true}, Case{"the only clean seat is at an inactive table", false}}) {
        SCOPED_TRACE(c.name);
        QueueScene f({"Table0"});
        TableSet table = f.TableAt("Table0");
        if (c.dirty) {
            // Both seats of the table; the first is cleaned below.
            for (std::size_t i = 0; i < table.seats.size(); ++i) {
                // A dirty seat is the combination of three objects: the seat itself inactive, its
                // used counterpart active and its trash active. All three are set so that the
                // table is in a consistent state.
                table.seats[i]->SetActive(false);
                table.used[i]->SetActive(true);
                table.trashes[i]->SetActive(true);
            }
        } else {
            // The seats stay clean here, so the guest can only pass them over because their table
            // is inactive.
            table.table->gameObject().SetActive(false);
        }
        // The seats are made unavailable before the guest exists, so it can never claim one early.
        f.Open();
        Customer* next = f.MakeCustomer("Next", GameFloor::kStart);
        f.Tick();
        ASSERT_TRUE(fixture::ForceOrder(*f.guest, 0, 1, false));
        f.Serve(1);
        // One frame would be enough to finish the order. The longer run shows that waiting is a
        // lasting state and that the guest neither pays nor gives up.
        f.Tick(kDt, 64);
        EXPECT_TRUE(fixture::NoSeatShown(*f.guest));
        EXPECT_FALSE(fixture::BubbleShown(*f.guest));
        EXPECT_FALSE(f.guest->Get_IsEnd());
        EXPECT_EQ(f.counter.pile->Get_Count(), 0);
        EXPECT_EQ(f.counter.cashier->Get_WaitingCustomer_Count(), 2);
        EXPECT_FALSE(fixture::BubbleShown(*next)) << "the queue does not move";

        // Either branch makes seat 0 available. In the dirty case the table's other seats stay
        // dirty; in the other case the guest should take the first of the clean ones.
        if (c.dirty) table.table->Clean(0);
        else table.table->gameObject().SetActive(true);
        // Two frames cover the handover: the front guest finds the seat, pays and leaves the
        // queue, and the next guest becomes first and starts its order.
        f.Tick(kDt, 2);
        EXPECT_FALSE(fixture::NoSeatShown(*f.guest));
        EXPECT_TRUE(f.guest->Get_IsEnd());
        EXPECT_EQ(f.guest->Get_Table(), table.table);
        // The seat is held from the time the guest pays, not from when it sits down, so nobody
        // else can be given it during the walk.
        EXPECT_TRUE(table.table->Get_IsThereCustomer(0));
        EXPECT_EQ(f.counter.pile->Get_Count(), 1);
        EXPECT_EQ(f.counter.cashier->Get_WaitingCustomer_Count(), 1);
        EXPECT_TRUE(fixture::BubbleShown(*next));
    }
}

// ---------------------------------------------------------------- counter choice

TEST(CustomerTest, AWalkInJoinsTheFirstCounterUnlessAnActiveOneWithRoomHasAStrictlyShorterQueue) {
    struct Case {
        const char* name;
        std::vector<int> queues;
        std::vector<bool> active;
        int joins;  // -1: none
    };
    // The search starts from counter 0 and switches only to an active counter with a strictly
    // shorter queue. For 2, 1, 1 it moves to counter 1, and counter 2 does not replace it because
    // 1 is not less than 1.
    const Case cases[] = {
        {"queues 2, 1, 1", {2, 1, 1}, {true, true, true}, 1},
        {"equal queues keep the first", {1, 1, 1}, {true, true, true}, 0},
        {"a shorter queue at an inactive counter is passed", {2, 2, 0}, {true, true, false}, 0},
        {"the first counter is chosen even while inactive", {0, 3, 3}, {false, true, true}, 0},
        {"an inactive first counter loses to a shorter active one", {1, 0, 2}, {false, true, true}, 1},
        {"every counter full or inactive", {3, 3, 0}, {true, true, false}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFloor f;
        for (int i = 0; i < 3; ++i) {
            // Three slots make a queue of 3 full, which the last case depends on.
            f.UseSlots("Cashier" + std::to_string(i), 3);
            f.EditObject("/Cashier" + std::to_string(i), {{"active", c.active[i]}});
        }
        f.RegisterCounters({"Cashier0", "Cashier1", "Cashier2"});
        f.Build();
        std::vector<CounterSet> counters;
        for (int i = 0; i < 3; ++i) counters.push_back(f.CounterAt("Cashier" + std::to_string(i)));
        f.Tick();
        int n = 0;
        // These customers are put into the queues directly, so the guest created afterwards is the
        // only one whose own choice is tested. The running number keeps their names distinct
        // across counters.
        for (int i = 0; i < 3; ++i)
            for (int q = 0; q < c.queues[i]; ++q)
                counters[i].cashier->Request_Waiting_Customer(f.MakeCustomer("Queued" + std::to_string(n++), GameFloor::kAway, false, false));
        Customer* guest = f.MakeCustomer("Guest", GameFloor::kStart);
        f.Tick();
        EXPECT_EQ(guest->Get_CurCashier(), c.joins < 0 ? nullptr : counters[c.joins].cashier);
        if (c.joins >= 0) continue;
        // It keeps trying each frame: a freed slot takes it.
        f.Tick(kDt, 8);
        EXPECT_EQ(guest->Get_CurCashier(), nullptr);
        // Counter 1 goes from 3 waiting to 2, and the guest fills the slot again within one frame.
        counters[1].cashier->End_Waiting_Customer();
        f.Tick();
        EXPECT_EQ(guest->Get_CurCashier(), counters[1].cashier);
        EXPECT_EQ(counters[1].cashier->Get_WaitingCustomer_Count(), 3);
    }
}

// ---------------------------------------------------------------- a whole visit

struct VisitCase {
    const char* name;
    // Either 1 for the ground floor or 3; the test picks the table and the expected route from it.
    int floor;
    bool tableAfterPool;  // the table then steps after the customer in each frame
};

// GoogleTest finds this overload through the parameter's type and prints the case's name instead
// of its raw bytes.
void PrintTo(const VisitCase& c, std::ostream* os) { *os << c.name; }

class CustomerVisitTest : public testing::TestWithParam<VisitCase> {};

// Follows one pooled customer from its first order until it starts a second visit as the same
// object. The stages build on each other, so a stage that the rest needs is checked with ASSERT,
// and the frame counts assume that no extra ticks are added in between.
TEST_P(CustomerVisitTest, OrdersPaysEatsLeavesTrashAndMoneyAndIsRecycled) {
    const VisitCase& c = GetParam();
    // The ground floor's table, or the one on floor 3.
    const std::string tableName = c.floor == 1 ? "Table0" : "Table7";
    GameFloor f;
    f.UseSlots("Cashier0", 1);
    f.RegisterCounters({"Cashier0"});
    // One walk-in customer and no car, so the pool's entry 0 is the only guest in the restaurant.
    f.SetPool(1, 0);
    if (c.tableAfterPool) {
        // The one stepping last is a copy made once the pool's customers exist.
        f.EditObject("/" + tableName, {{"active", false}});
        f.RegisterTables({});
    } else {
        f.EditObject("/" + tableName, {{"active", true}});
        f.RegisterTables({tableName});
    }
    f.Build();
    const CounterSet counter = f.CounterAt("Cashier0");
    const glm::vec3 departure = f.Obj("/Floor0")->transform().Position();
    const glm::vec3 arrival3 = f.Obj("/Floor2")->transform().Position();
    // Only the way out of an upper floor reads this, so the zero used for the ground floor never
    // takes part in a check.
    const glm::vec3 arrival = c.floor == 3 ? arrival3 : glm::vec3(0.0f);
    TableSet table;
    if (!c.tableAfterPool) table = f.TableAt(tableName);
    f.Tick();
    f.StartPool();
    f.Tick();
    Customer* guest = f.pool().Get_Customer(0);
    ASSERT_NE(guest, nullptr);
    // The copy is made after the pool has started, which puts its step behind the customer's.
    // Before this line the set is still empty in that case.
    if (c.tableAfterPool) table = f.CopyTable(tableName, "LateTable", {"LateTable"});

    // Queued and ordering: the order runs once it is first, even on the way.
    ASSERT_GT(f.TickUntil([&] { return fixture::BubbleShown(*guest); }, 4), 0);
    ASSERT_TRUE(fixture::ForceOrder(*guest, 0, 2, false));
    const glm::vec3 slot = counter.slots[0]->transform().Position();
    // Both conditions are needed: Is_Arrived() tells that the walk is over, and the distance tells
    // that it ended at the slot.
    ASSERT_GT(f.TickUntil([&] { return guest->Is_Arrived() && FlatDistance(guest->transform().Position(), slot) < 0.1f; }), 0);
    std::vector<Burger*> food;
    for (int i = 0; i < 2; ++i) {
        food.push_back(f.HandedBurger(0));
        counter.cashier->Add_Burger(food.back());
        counter.cashier->Order_Process();
    }

    // Paid in the next frame, then to the seat: upper floors by way of the ground-floor
    // departure point. Nothing seats it or moves it up before it gets there, neither in
    // the frame it pays nor after.
    const glm::vec3 seat = table.seats[0]->transform().Position();
    // Holds the position one frame back. A change of floor is a jump within a single frame, so the
    // place it began can only be checked against the previous position.
    glm::vec3 before = guest->transform().Position();
    bool movedUp = false;
    // Checks one frame and returns whether the guest is seated, so it also serves as the stop
    // condition for TickUntil. It must run after each frame without a gap, or the previous
    // position goes stale.
    auto watch = [&] {
        const glm::vec3 now = guest->transform().Position();
        if (now.y > 2.0f && before.y < 2.0f) {
            EXPECT_LT(FlatDistance(before, departure), 0.1f) << "moved up from elsewhere";
            // At most one frame's walk on, when the table steered it later in that frame.
            EXPECT_LT(glm::distance(now, arrival3), 0.1f) << "to the arrival point of the table's floor";
            movedUp = true;
        }
        if (fixture::OnSeat(*guest)) {
            EXPECT_LT(FlatDistance(now, seat), 0.1f) << "seated away from its seat";
        }
        before = now;
        return fixture::OnSeat(*guest);
    };
    f.Tick();
    // Called by hand because this frame was ticked outside TickUntil; it covers the frame in which
    // the guest pays.
    watch();
    ASSERT_TRUE(guest->Get_IsEnd());
    EXPECT_EQ(counter.pile->Get_Count(), 2);
    EXPECT_EQ(guest->Get_Table(), table.table);
    const int toSeat = f.TickUntil(watch);
    ASSERT_GT(toSeat, 0);
    EXPECT_EQ(movedUp, c.floor != 1);
    EXPECT_NEAR(guest->transform().Position().y, seat.y, 0.05f);

    // Eating: the burger being eaten on the hand, shrunk, the other on the food spot;
    // one burger gone each time more than 3 s have passed at the seat.
    f.Tick(kDt, 64);
    const glm::vec3 hand = fixture::CustomerPart(*guest, "Hand")->transform().Position();
    EXPECT_LT(glm::distance(food[0]->transform().Position(), hand), 1e-3f);
    EXPECT_NEAR(food[0]->transform().LocalScale().x, 0.65f, 1e-3f);
    EXPECT_LT(glm::distance(food[1]->transform().Position(), table.foods[0]->transform().Position()), 1e-3f);
    // The dot product of two unit vectors is the cosine of their angle, so 0.999 allows about 2.6
    // degrees.
    EXPECT_GT(glm::dot(guest->transform().Forward(), table.forwards[0]->transform().Forward()), 0.999f) << "faces the table";
    int frames = f.TickUntil([&] { return guest->Get_HandBurgerCount() == 1; });
    // The 64 frames ticked above belong to the same meal, so 129 more are expected. 192 frames are
    // exactly 3 s, which is not yet more than 3 s, so the burger goes in frame 193.
    EXPECT_EQ(frames + 64, 193);
    frames = f.TickUntil([&] { return guest->Get_HandBurgerCount() == 0; });
    EXPECT_EQ(frames, 193);
    // Left the table: two bills of 25 on its pile, the seat dirty.
    EXPECT_EQ(table.bills->Get_Count(), 2);
    EXPECT_EQ(table.bills->Get_Element(0)->Get_Reward(), 25);
    EXPECT_TRUE(table.trashes[0]->ActiveInHierarchy());
    EXPECT_FALSE(table.seats[0]->ActiveInHierarchy());
    EXPECT_FALSE(fixture::OnSeat(*guest));
    EXPECT_EQ(guest->Get_Table(), nullptr);

    // Out: from an upper floor back to its arrival point, then moved to an exit.
    if (c.floor != 1) {
        // Reset to the current position, since the last value dates from the moment the guest sat
        // down.
        before = guest->transform().Position();
        const int down = f.TickUntil([&] {
            const glm::vec3 now = guest->transform().Position();
            const bool moved = now.y < 2.0f;
            if (moved) {
                EXPECT_LT(FlatDistance(before, arrival), 0.1f) << "moved down from elsewhere";
            }
            before = now;
            return moved;
        });
        ASSERT_GT(down, 0);
    }
    // Moved down from an upper floor, it stands at the exit from that frame on.
    int arrivedAt = c.floor != 1 ? 0 : -1;
    int frame = 0;
    glm::vec3 exit = guest->transform().Position();
    const int recycled = f.TickUntil([&] {
        ++frame;
        // Tested first, because a recycled guest already stands at a start point and its position
        // must not be taken for the exit.
        if (!guest->Get_IsExitStore()) return true;
        if (arrivedAt < 0 && guest->Is_Arrived()) {
            arrivedAt = frame;
            exit = guest->transform().Position();
        }
        return false;
    });
    ASSERT_GT(recycled, 0);
    ASSERT_GE(arrivedAt, 0);
    EXPECT_LT(FlatDistance(exit, GameFloor::kExit), 0.1f);
    // It reaches the exit in one frame's navigation step and stands there from the next,
    // so more than 1 s (65 frames) there ends 66 frames after it got there.
    EXPECT_EQ(recycled - arrivedAt, 66) << "more than 1 s at the exit";

    // A new visit from a start point, queued at the counter again.
    const glm::vec3 at = guest->transform().Position();
    // Recycling puts the guest at the start, queues it and clears its finished order and its hand,
    // all by the end of the same frame.
    EXPECT_LT(FlatDistance(at, GameFloor::kStart), 0.01f);
    EXPECT_EQ(guest->Get_CurCashier(), counter.cashier);
    EXPECT_FALSE(guest->Get_IsEnd());
    EXPECT_EQ(guest->Get_HandBurgerCount(), 0);
    f.Tick(kDt, 2);
    EXPECT_TRUE(fixture::BubbleShown(*guest));
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Floors, CustomerVisitTest,
                         testing::Values(VisitCase{"GroundFloor", 1, false}, VisitCase{"GroundFloorTableStepsLast", 1, true},
                                         VisitCase{"Floor3", 3, false}, VisitCase{"Floor3TableStepsLast", 3, true}),
                         [](const testing::TestParamInfo<VisitCase>& info) { return std::string(info.param.name); });

TEST(CustomerTest, ADriveThroughCustomerTakesOutWithoutASeatAndLeavesByAnExit) {
    GameFloor f;
    f.UseSlots("DriveCashier", 5);
    f.EditObject("/DriveCashier", {{"active", true}});
    // No walk-ins and one car. No table is registered either, so finishing the order cannot depend
    // on a seat.
    f.SetPool(0, 1);
    f.Build();
    const CounterSet drive = f.CounterAt("DriveCashier");
    f.Tick();
    f.StartPool();
    f.Tick();
    Customer* car = f.pool().Get_CustomerCar(0);
    ASSERT_NE(car, nullptr);
    ASSERT_GT(f.TickUntil([&] { return fixture::BubbleShown(*car); }, 4), 0);
    EXPECT_EQ(car->Get_CurCashier(), drive.cashier);
    EXPECT_EQ(BubbleTint(*car), kGreen);
    // The order stays random here, so the serving loop and the checks on the pile and the hand all
    // use this count.
    const int count = car->Get_OrderBurgerCount();
    for (int i = 0; i < count; ++i) {
        drive.cashier->Add_Burger(f.HandedBurger(0));
        drive.cashier->Order_Process();
    }
    f.Tick();
    EXPECT_FALSE(fixture::NoSeatShown(*car));
    EXPECT_TRUE(car->Get_IsEnd());
    EXPECT_TRUE(car->Get_IsExitStore());
    EXPECT_EQ(drive.pile->Get_Count(), count);
    // Compares the agent's target instead of the car's position, so the choice of exit is checked
    // at once, long before the car gets there.
    const glm::vec3 dest = car->Get_Agent()->Destination();
    EXPECT_EQ(dest, GameFloor::kExit);
    // Takeout food stays in hand until the next visit begins.
    EXPECT_EQ(car->Get_HandBurgerCount(), count);
    // Get_IsExitStore() turns false when the car is recycled, and that is also when its hand is
    // emptied.
    ASSERT_GT(f.TickUntil([&] { return !car->Get_IsExitStore(); }), 0);
    EXPECT_EQ(car->Get_HandBurgerCount(), 0);
    EXPECT_LT(FlatDistance(car->transform().Position(), GameFloor::kCarStart), 0.01f);
}

}  // namespace

// ---------------------------------------------------------------- on the shipped restaurant

namespace {

// A second recipe that no maker makes, ordered by a front customer, then deleted at the
// recipe list: nothing can ever finish that order, so it takes the live recipe and the
// counter's queue moves on.
TEST(CustomerOrder, ARecipeDeletedWithNothingLeftOfItGivesWayToALiveOne) {
    fixture::PlayedRestaurant game;
    ASSERT_TRUE(game.Grow());
    GameManager& gm = game.gm();
    // Becomes recipe 1, the index looked for at the front of the queues.
    gm.Add_Burger("Patty Only", {0}, 0.4f, true);
    StoreManager& store = *StoreManager::instance;
    const Cashier* counter = nullptr;
    Customer* waiting = nullptr;
    ASSERT_TRUE(game.TickUntil([&] {
        for (int i = 0; i < store.Get_Cashier_Count() && !waiting; ++i)
            if (Customer* front = store.Get_Cashier(i)->Get_RecentCustomer(); front && front->Get_OrderBurgerIndex() == 1) {
                counter = store.Get_Cashier(i);
                waiting = front;
            }
        return waiting != nullptr;
    }, 300.0f)) << "no front customer ordered the new recipe";

    game.StandAt(game.At("Restaurant/Kitchen/RecipeSpot").transform().Position(), 0.0f);
    ASSERT_TRUE(game.TickUntil([&] { return game.At("UI/RecipeList").ActiveSelf(); }));
    game.Wait(0.25f);
    game.Tap(game.ChildOf("UI/RecipeList/Window/Rows", 1).transform().Find("Destroy")->gameObject());
    // The deleted recipe can still be looked up at index 1 and only carries a destroyed mark, so
    // the indices of other recipes do not shift.
    ASSERT_TRUE(gm.Get_Burger_Information(1)->Destroyed());
    game.Tap("UI/RecipeList/Window/Close");

    // The player serves at that counter's register.
    game.StandAt(counter->transform().Find("Register")->Position(), 0.0f);
    // The switch to recipe 0 must come well before the order is finished, hence the short limit
    // here and the long one below.
    EXPECT_TRUE(game.TickUntil([&] { return waiting->Get_OrderBurgerIndex() == 0; }, 1.0f));
    EXPECT_TRUE(game.TickUntil([&] { return waiting->Get_IsEnd(); }, 120.0f)) << "the order was never finished";
    EXPECT_NE(counter->Get_RecentCustomer(), waiting);
}

}  // namespace
