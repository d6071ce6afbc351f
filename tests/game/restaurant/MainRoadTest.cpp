#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/restaurant/player/Player.h"
#include "tests/support/GrowthFixture.h"

namespace {

using fixture::GameFloor;
using fixture::GrowthFixture;
constexpr float kDt = GameFloor::kDt;

// Where the scene stands its first counter, and the rest of the road around it.
const glm::vec3 kCounterAt{-20.0f, 0.0f, 16.0f};
const glm::vec3 kRegister = kCounterAt + glm::vec3(0.0f, 0.0f, -1.4f);
// Inside the counter's volume, behind the stacks, out of the register's reach.
const glm::vec3 kCounterSide = kCounterAt + glm::vec3(1.2f, 0.0f, -0.4f);
// Within 2.0 of the counter's pile, out of the counter's volume.
const glm::vec3 kCounterPileSide = kCounterAt + glm::vec3(-3.6f, 0.0f, -2.0f);
const glm::vec3 kMakerAt = kCounterAt + glm::vec3(12.0f, 0.0f, 10.0f);
const glm::vec3 kAtMaker = kMakerAt + glm::vec3(0.3f, 0.0f, 0.8f);
const glm::vec3 kTableAt = kCounterAt + glm::vec3(10.0f, 0.0f, -2.0f);
// Between the table's coin and gem piles.
const glm::vec3 kTablePiles = kTableAt + glm::vec3(0.8f, 0.0f, -2.6f);
const glm::vec3 kTrashBoxAt = kCounterAt + glm::vec3(16.0f, 0.0f, 6.0f);

std::vector<float> At(const glm::vec3& p) { return {p.x, p.y, p.z}; }

// The test restaurant cut down to one counter (two queue slots, so the pool sends two
// walk-in customers) with its register spot, one maker, a table of one seat and the trash
// box; the player walks by the HUD's joystick once the new game's face editor is closed.
struct MainRoad : GrowthFixture {
    fixture::CounterSet counter;
    fixture::TableSet table;
    TrashBox* trashBox = nullptr;

    MainRoad() {
        Launch([](GrowthFixture& f) {
            GameFloor& s = f.game;
            s.UseSlots("Cashier0", 2);
            s.RegisterCounters({"Cashier0"});
            s.EditObject("/SingleTable", {{"active", true}, {"position", At(kTableAt)}});
            s.RegisterTables({"SingleTable"});
            // Bought once the road starts, so it has made nothing before.
            s.EditObject("/Maker0", {{"active", false}, {"position", At(kMakerAt)}});
            s.EditObject("/TrashBox", {{"position", At(kTrashBoxAt)}});
            s.SetPool(2, 0);
        });
        counter = game.CounterAt("Cashier0");
        table = game.TableAt("SingleTable");
        trashBox = game.trashBox;
        PlacePlayer(kAtMaker + glm::vec3(0.0f, 0.0f, 6.0f));
        Obj("/Maker0")->SetActive(true);
        Tick();
    }

    void WalkTo(const glm::vec3& target) { ASSERT_TRUE(GrowthFixture::WalkTo(target)); }
    int Hand() const { return game.hand->Get_HandBurgerCount(); }
    Customer* Front() const { return counter.cashier->Get_RecentCustomer(); }
};

TEST(MainRoadTest, BurgersFromAMakerReachACustomerWhosePaymentAndTableMoneyThePlayerCollects) {
    MainRoad r;
    const int money = r.gm().Get_CurMoney();
    const int cash = r.gm().Get_CurCash();

    r.game.StartPool();
    r.WalkTo(kAtMaker);
    EXPECT_FALSE(r.game.Get<Player>("/Player")->IsMoving());

    // The maker's first burger comes after more than 3 s; the player takes three.
    ASSERT_GT(r.TickUntil([&] { return r.Hand() == 3; }, 1200), 0);

    // Both customers queue meanwhile; the first one's order runs. Two for the first to eat
    // in, one for the second to eat in.
    ASSERT_NE(r.Front(), nullptr);
    Customer* first = r.Front();
    ASSERT_TRUE(fixture::ForceOrder(*first, 0, 2, false));
    ASSERT_EQ(r.counter.cashier->Get_WaitingCustomer_Count(), 2);
    Customer* second = r.counter.cashier->Get_WaitingCustomer(1);

    // Into the counter's volume: one burger every 0.4 s onto the stack.
    r.WalkTo(kCounterSide);
    ASSERT_GT(r.TickUntil([&] { return r.Hand() == 0; }, 200), 0);
    EXPECT_EQ(r.counter.cashier->Get_Cashier_Element(0)->Get_Burger_Count(), 3);

    // Standing on the register serves the first customer one burger per cycle.
    r.WalkTo(kRegister);
    ASSERT_GT(r.TickUntil([&] { return first->Get_IsEnd(); }, 400), 0);
    EXPECT_EQ(first->Get_HandBurgerCount(), 2);
    EXPECT_EQ(first->Get_Table(), r.table.table);

    // The first customer paid two bills of 100 on the counter's pile: collect them while
    // the second customer's order starts. It eats in and wants one.
    r.WalkTo(kCounterPileSide);
    ASSERT_GT(r.TickUntil([&] { return r.Front() == second; }, 100), 0);
    ASSERT_TRUE(fixture::ForceOrder(*second, 0, 1, false));
    ASSERT_GT(r.TickUntil([&] { return r.gm().Get_CurMoney() == money + 200; }, 400), 0);

    r.WalkTo(kRegister);
    ASSERT_GT(r.TickUntil([&] { return second->Get_HandBurgerCount() == 1; }, 200), 0);
    // The only seat is taken: the second customer waits unpaid at the front with its sign.
    r.Tick(kDt, 4);
    EXPECT_TRUE(fixture::NoSeatShown(*second));
    EXPECT_FALSE(second->Get_IsEnd());

    // The first customer eats two burgers, then leaves trash and two bills of 25.
    ASSERT_GT(r.TickUntil([&] { return r.table.trashes[0]->ActiveSelf(); }, 1500), 0);
    EXPECT_EQ(first->Get_Table(), nullptr);
    EXPECT_EQ(r.table.bills->Get_Count(), 2);
    const int gems = r.table.gems->Get_Count();
    r.WalkTo(kTablePiles);
    ASSERT_GT(r.TickUntil([&] { return r.gm().Get_CurMoney() == money + 250 && r.gm().Get_CurCash() == cash + gems; }, 400),
              0);
    EXPECT_TRUE(fixture::NoSeatShown(*second)) << "the dirty seat is not offered";

    // Clearing the seat: its trash goes into the hand and the seat goes to the waiting customer.
    r.WalkTo(r.table.seats[0]->transform().Position());
    ASSERT_GT(r.TickUntil([&] { return !r.table.trashes[0]->ActiveSelf(); }, 200), 0);
    EXPECT_EQ(r.game.hand->Get_HandTrashCount(), 1);
    ASSERT_GT(r.TickUntil([&] { return second->Get_IsEnd(); }, 10), 0);
    EXPECT_FALSE(fixture::NoSeatShown(*second));
    EXPECT_EQ(second->Get_Table(), r.table.table);
    EXPECT_TRUE(r.table.table->Get_IsThereCustomer(0));
    engine::GameObject* arrow = r.Obj("/TrashBox/Arrow");
    EXPECT_TRUE(arrow->ActiveSelf());

    // The trash goes into the box; the arrow hides.
    r.WalkTo(kTrashBoxAt);
    ASSERT_GT(r.TickUntil([&] { return r.game.hand->Get_HandTrashCount() == 0; }, 100), 0);
    r.Tick();
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_GT(r.TickUntil([&] { return r.trashBox->Get_Trash_Count() == 0; }, 200), 0);

    // The second customer's bill of 100.
    r.WalkTo(kCounterPileSide);
    ASSERT_GT(r.TickUntil([&] { return r.gm().Get_CurMoney() == money + 350; }, 400), 0);
    EXPECT_EQ(r.gm().Get_CurCash(), cash + gems);
}

}  // namespace
