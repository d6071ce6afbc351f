/*
 * Exercises a table's seats and a trash box inside a running scene, stepping it frame by frame and
 * reading the state back. Customers are seated and removed by direct calls on the table, so its
 * payment, its dirty seats and its steering can be checked without waiting for a meal. Every test
 * builds a scene of its own, with scene data edited before Build and objects looked up after it.
 * The trash tests rely on exact frame counts, so an extra Tick shifts what they expect.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Random.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/restaurant/objects/MoneyObjectElement.h"
#include "tests/support/GameFloor.h"

namespace {

// A power of two keeps the frame sums exact in float: 64 frames make exactly 1 s, and a speed of
// 12 moves exactly 0.1875 a frame.
constexpr float kDt = 1.0f / 64;
constexpr glm::vec3 kAway = fixture::GameFloor::kAway;

// The restaurant's first table with its two seats free, and a customer that only the
// table moves (its own step is off).
struct TableScene : fixture::GameFloor {
    fixture::TableSet t;
    Customer* customer = nullptr;

    // The reward has to be in the scene data before Build, while the table and the customer can be
    // looked up only after it. The player is parked at kAway so that it picks up nothing until a
    // test moves it.
    explicit TableScene(int reward = 50) {
        Edit("/Game", "GameManager", {{"TableUsedReward", reward}});
        Build();
        PlacePlayer(kAway);
        t = TableAt("Table0");
        customer = StillCustomer(t.table->transform().Position() + glm::vec3(0.0f, 0.0f, 6.0f));
        Tick(kDt);
    }
    // Collects the table's piles and answers what they paid.
    std::pair<int, int> Collect() {
        const int money = gm().Get_CurMoney(), cash = gm().Get_CurCash();
        for (MoneyObject* pile : {t.bills, t.gems}) {
            PlacePlayer(pile->transform().Position());
            // An empty pile is not enough to stop on, because money that has left it may still be
            // in flight and not yet counted in the wallet. The limit of 4096 frames, 64 s, turns a
            // pile that never empties into a wrong sum instead of an endless loop.
            for (int frame = 0; frame < 4096 && (pile->Get_Count() > 0 || Flying()); ++frame) Tick(kDt);
        }
        PlacePlayer(kAway);
        return {gm().Get_CurMoney() - money, gm().Get_CurCash() - cash};
    }
    // Looks through the whole scene, not just this table's two piles, so Collect also waits for
    // elements that belong to another pile.
    bool Flying() {
        for (auto* e : scene().FindObjectsOfType<MoneyObjectElement>())
            if (e->Get_Free()) return true;
        return false;
    }
    // Not the opposite of Clean: a seat whose three objects disagree is neither, so a
    // half-switched seat fails whichever of the two a test asks for.
    bool Dirty(int seat) const {
        return t.trashes[seat]->ActiveSelf() && t.used[seat]->ActiveSelf() && !t.seats[seat]->ActiveSelf();
    }
    bool Clean(int seat) const {
        return !t.trashes[seat]->ActiveSelf() && !t.used[seat]->ActiveSelf() && t.seats[seat]->ActiveSelf();
    }
};

TEST(TableTest, ALeavingCustomerPaysTwoBillsOfHalfTheTableReward) {
    struct Case {
        int reward, each;
    };
    // The reward of 51 shows that the halving is an integer division: 51 / 2 gives 25, and the two
    // bills together pay 50.
    for (const Case c : {Case{50, 25}, Case{51, 25}, Case{200, 100}}) {
        SCOPED_TRACE(testing::Message() << "TableUsedReward " << c.reward);
        TableScene s(c.reward);
        s.t.table->Add_Customer(s.customer, 1);
        // The table is told who leaves, not from which seat, and has to find seat 1 by the
        // customer.
        s.t.table->Minus_Customer(s.customer);
        ASSERT_EQ(s.t.bills->Get_Count(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(s.t.bills->Get_Element(i)->Get_Reward(), c.each);
            EXPECT_EQ(s.t.bills->Get_Element(i)->Get_Giver(), &s.customer->gameObject());
            // The bills start where the customer is.
            EXPECT_NEAR(glm::distance(s.t.bills->Get_Element(i)->transform().Position(),
                                      s.customer->transform().Position()),
                        0.0f, 1e-5f);
        }
        EXPECT_EQ(s.Collect().first, 2 * c.each);
    }
}

TEST(TableTest, OneLeaveInEightAlsoLeavesAGem) {
    TableScene s;
    // Nothing else draws while the table is left, so a copy of the scene's generator
    // foretells every draw.
    engine::Random foretold = s.scene().Random();
    // The copy was taken after the scene's first frame, so draws made while it was set up are
    // already behind it.
    int gems = 0, withGem = 0, without = 0;
    for (int visit = 0; visit < 64; ++visit) {
        SCOPED_TRACE(testing::Message() << "visit " << visit);
        s.t.table->Add_Customer(s.customer, visit % 2);
        s.t.table->Minus_Customer(s.customer);
        // One draw per visit keeps the copy in step with the table. A further draw on either side
        // would shift every later forecast, and the gem count below would soon differ.
        const bool gem = foretold.Range(0, 8) == 0;
        gems += gem ? 1 : 0;
        (gem ? withGem : without)++;
        ASSERT_EQ(s.t.gems->Get_Count(), gems);
        // The visits alternate between the two seats, so each seat is clean again before its next
        // customer.
        s.t.table->Clean(visit % 2);
    }
    // These two guard the test itself: they fail if the forecast never gave a gem or gave one too
    // often, since one of the outcomes would then be hardly tested.
    EXPECT_GT(withGem, 0);
    EXPECT_GT(without, withGem);
    // 64 visits leave two bills of 25 each: 128 bills worth 3200, which is 64 * 50. Each gem adds
    // one to the cash.
    EXPECT_EQ(s.t.bills->Get_Count(), 128);
    const auto [money, cash] = s.Collect();
    EXPECT_EQ(money, 64 * 50);
    EXPECT_EQ(cash, gems);
}

TEST(TableTest, ALeftSeatStaysDirtyUntilCleaned) {
    TableScene s;
    Table& table = *s.t.table;
    // This counts the seats, not the people: it is 2 while nobody sits.
    ASSERT_EQ(table.Get_IsThereCustomer_Count(), 2);
    EXPECT_TRUE(s.Clean(0));
    EXPECT_FALSE(table.Get_Trash(0)->ActiveInHierarchy());

    table.Add_Customer(s.customer, 0);
    EXPECT_TRUE(table.Get_IsThereCustomer(0));
    EXPECT_FALSE(table.Get_IsThereCustomer(1));
    EXPECT_EQ(table.Get_Customer(0), s.customer);
    EXPECT_TRUE(s.Clean(0)) << "a taken seat looks clean";

    // Leaving frees the seat's customer slot at once but makes the seat dirty, so a seat without a
    // customer is not necessarily a clean one.
    table.Minus_Customer(s.customer);
    EXPECT_FALSE(table.Get_IsThereCustomer(0));
    EXPECT_EQ(table.Get_Customer(0), nullptr);
    EXPECT_TRUE(s.Dirty(0));
    EXPECT_TRUE(table.Get_Trash(0)->ActiveInHierarchy());
    EXPECT_TRUE(s.Clean(1));

    // Leaving again without a seat pays nothing more and leaves the seats as they are.
    table.Minus_Customer(s.customer);
    EXPECT_EQ(s.t.bills->Get_Count(), 2);
    EXPECT_TRUE(s.Clean(1));

    s.Tick(kDt, 64);
    EXPECT_TRUE(s.Dirty(0)) << "a dirty seat waits for cleaning";
    table.Clean(0);
    EXPECT_TRUE(s.Clean(0));
    table.Clean(0);
    EXPECT_TRUE(s.Clean(0)) << "cleaning a clean seat changes nothing";
    EXPECT_EQ(table.Get_FoodTable(1), s.t.foods[1]);
}

TEST(TableTest, SeatLookupsOutsideTheSeatsAnswerNothing) {
    TableScene s;
    Table& table = *s.t.table;
    // One below the first seat, one past the last, and far beyond. Add_Customer and Clean must
    // ignore such an index too, and the checks after the loop show that no real seat was taken
    // instead.
    for (int index : {-1, 2, 100}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(table.Get_IsThereCustomer(index));
        EXPECT_EQ(table.Get_Trash(index), nullptr);
        EXPECT_EQ(table.Get_FoodTable(index), nullptr);
        EXPECT_EQ(table.Get_Customer(index), nullptr);
        table.Add_Customer(s.customer, index);
        table.Clean(index);
    }
    EXPECT_FALSE(table.Get_IsThereCustomer(0));
    EXPECT_FALSE(table.Get_IsThereCustomer(1));
}

TEST(TableTest, AnUpperFloorSeatIsReachedThroughTheGroundFloorDeparturePoint) {
    struct Case {
        int floor;
        const char* table;
    };
    for (const Case c : {Case{2, "Table6"}, Case{3, "Table7"}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        fixture::GameFloor f;
        f.EditObject(std::string("/") + c.table, {{"active", true}});
        f.RegisterTables({c.table});
        f.Build();
        f.PlacePlayer(kAway);
        engine::GameObject* departure = f.Obj("/Floor0");
        const fixture::TableSet t = f.TableAt(c.table);
        ASSERT_EQ(t.table->Get_Floor(), c.floor);
        // The customer starts about 8.5 from the departure point and its own step is off, so it
        // does not get there during the test and the table keeps steering it.
        Customer* customer = f.StillCustomer(departure->transform().Position() + glm::vec3(6.0f, 0.0f, -6.0f));
        auto* agent = customer->gameObject().GetComponent<engine::NavMeshAgent>();
        f.Tick(kDt);

        t.table->Add_Customer(customer, 1);
        f.Tick(kDt);
        ASSERT_FALSE(customer->Get_IsFloorArrive());
        EXPECT_NEAR(glm::distance(agent->Destination(), departure->transform().Position()), 0.0f, 1e-3f);
        f.Tick(kDt, 32);
        EXPECT_NEAR(glm::distance(agent->Destination(), departure->transform().Position()), 0.0f, 1e-3f)
            << "until the customer has been moved up";

        // Once it has left, the table steers it no more.
        t.table->Minus_Customer(customer);
        // Moving the departure point by 10 tells the two outcomes apart: a table that still
        // steered would send the agent to the new place, leaving a distance near 0.
        departure->transform().SetPosition(departure->transform().Position() + glm::vec3(-10.0f, 0.0f, 0.0f));
        f.Tick(kDt);
        EXPECT_GT(glm::distance(agent->Destination(), departure->transform().Position()), 1.0f);
    }
}

// --- trash box ---

// The restaurant's trash box, its arrow hidden while nobody carries trash, and the player
// a few steps from it.
struct TrashScene : fixture::GameFloor {
    TrashBox* box = nullptr;
    glm::vec3 point{};
    TrashScene() {
        Build();
        box = trashBox;
        PlacePlayer(box->transform().Position() + glm::vec3(0.0f, 0.0f, -6.0f));
        point = Obj("/TrashBox/Point")->transform().Position();
        Tick(kDt);
    }
    engine::GameObject* Trash(const glm::vec3& at) {
        engine::GameObject* trash = scene().Instantiate(*Obj("template:Trash"));
        trash->transform().SetPosition(at);
        return trash;
    }
};

TEST(TableTest, TrashFliesIntoTheTrashPointShrinksAndIsRemoved) {
    TrashScene s;
    // The weak Ref turns false once its object is destroyed, which is what the last checks ask. A
    // plain pointer would dangle there.
    engine::Ref<engine::GameObject> first(s.Trash(s.point + glm::vec3(3.0f, 0.0f, 0.0f)));
    engine::Ref<engine::GameObject> second(s.Trash(s.point + glm::vec3(3.0f, 0.0f, 0.0f)));
    s.box->Add_Trash(first.Get());
    s.box->Add_Trash(second.Get());

    s.Tick(kDt);
    EXPECT_NEAR(glm::distance(first->transform().Position(), s.point), 3.0f - 12.0f * kDt, 1e-4f);
    EXPECT_FLOAT_EQ(first->transform().LocalScale().x, 1.0f) << "no shrinking on the way";
    s.Tick(kDt, 15);  // 3 units at 12 per second: there after 16 frames
    EXPECT_NEAR(glm::distance(first->transform().Position(), s.point), 0.0f, 1e-5f);
    // The shrinking starts in the very frame of arrival, the 16th, so one step is already taken: 1
    // - 0.1875 = 0.8125.
    EXPECT_FLOAT_EQ(first->transform().LocalScale().x, 1.0f - 12.0f * kDt);

    // Each frame the scale loses 12/64 of itself: below 0.05 after 15 frames at the point.
    s.Tick(kDt, 13);
    // After 29 frames the scale has shrunk 14 times: 0.8125^14 is about 0.055. The 15th step gives
    // about 0.044 and removes the object.
    ASSERT_TRUE(first);
    EXPECT_GT(first->transform().LocalScale().x, 0.05f);
    s.Tick(kDt);
    EXPECT_FALSE(first) << "destroyed once below 0.05";
    EXPECT_FALSE(second) << "the next one, in the same place, goes in the same frame";
    EXPECT_EQ(s.box->Get_Trash_Count(), 0);
}

TEST(TableTest, TheTrashArrowShowsWhileThePlayerCarriesTrash) {
    TrashScene s;
    engine::GameObject* arrow = s.Obj("/TrashBox/Arrow");
    EXPECT_FALSE(arrow->ActiveSelf());
    s.hand->Add_Trash(s.Obj("/Player/Hand"));
    // Two pieces are needed to see the arrow stay on after the first drop and go out after the
    // last.
    s.hand->Add_Trash(s.Obj("/Player/Hand"));
    s.Tick(kDt);
    EXPECT_TRUE(arrow->ActiveSelf());

    // In the box's volume the hand drops one trash object every 0.2 s.
    s.PlacePlayer(s.box->transform().Position());
    // 14 frames are about 0.22 s: past the first drop, well short of a second one. The piece still
    // counts in the box while it flies and shrinks.
    s.Tick(kDt, 14);  // the first drop after more than 0.2 s
    EXPECT_EQ(s.box->Get_Trash_Count(), 1);
    EXPECT_TRUE(arrow->ActiveSelf());
    s.Tick(kDt, 14);
    EXPECT_EQ(s.hand->Get_HandTrashCount(), 0);
    EXPECT_FALSE(arrow->ActiveSelf()) << "hidden once the last trash is dropped";
    s.Tick(kDt, 64);
    EXPECT_EQ(s.box->Get_Trash_Count(), 0);
}

}  // namespace
