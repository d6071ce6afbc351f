#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "game/state/Burger.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/restaurant/objects/event_object/CashierEventObject.h"
#include "tests/support/GameFloor.h"

namespace {

using fixture::GameFloor;
constexpr float kDt = GameFloor::kDt;

// A counter with its register spot (repeating, as the shipped counter has it; one second a
// cycle) and a customer at the front ordering two burgers of recipe 1 to take away.
struct RegisterScene : GameFloor {
    fixture::CounterSet counter;
    Customer* guest = nullptr;
    glm::vec3 registerSpot{};
    RegisterScene() {
        UseSlots("Cashier0", 3);
        RegisterCounters({"Cashier0"});
        RegisterTables({});
        EditPart("/Cashier0", "Register", "CashierEventObject", {{"WorkTime", 1.0f}});
        Build();
        counter = CounterAt("Cashier0");
        PlacePlayer(kAway);
        registerSpot = Obj("/Cashier0/Register")->transform().Position();
        Tick();
        gm().Add_Burger("R1", {1}, 0.3f, false);
        guest = MakeCustomer("Guest", counter.slots[0]->transform().Position());
        Tick(kDt, 2);
        EXPECT_TRUE(fixture::ForceOrder(*guest, 1, 2, true));
    }
};

TEST(CashierEventObjectTest, TheRegisterHidesItsIndicatorUntilABurgerOfTheOrderLiesOnTheCounter) {
    RegisterScene s;
    // A burger of another recipe does not count.
    ASSERT_TRUE(s.counter.cashier->Add_Burger(s.HandedBurger(0)));
    s.PlacePlayer(s.registerSpot);
    int shown = 0;
    for (int frame = 0; frame < 150; ++frame) {
        s.Tick();
        shown += s.IndicatorShown() ? 1 : 0;
    }
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(s.guest->Get_HandBurgerCount(), 0);

    // The wait has been running all along: the indicator shows it at once, part filled.
    ASSERT_TRUE(s.counter.cashier->Add_Burger(s.HandedBurger(1)));
    s.Tick();
    EXPECT_TRUE(s.IndicatorShown());
    EXPECT_GT(s.IndicatorFill(), 0.0f);
    const int served = s.TickUntil([&] { return s.guest->Get_HandBurgerCount() == 1; }, 70);
    EXPECT_GT(served, 0);
    EXPECT_LT(served, 66) << "served at the end of the running cycle, not after a new wait";
    EXPECT_EQ(s.counter.cashier->Get_Cashier_Element(0)->Get_Burger_Count(), 1) << "the other recipe stays";
}

TEST(CashierEventObjectTest, TheRegisterServesOneBurgerPerCycleWhileThePlayerStands) {
    RegisterScene s;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(s.counter.cashier->Add_Burger(s.HandedBurger(1)));
    s.Tick(kDt, 64);
    s.PlacePlayer(s.registerSpot);
    EXPECT_EQ(s.TickUntil([&] { return s.guest->Get_HandBurgerCount() == 1; }, 200), 66);
    EXPECT_EQ(s.TickUntil([&] { return s.guest->Get_HandBurgerCount() == 2; }, 200), 65);
    // The order is complete: the customer pays two bills of 100 on the counter's pile.
    EXPECT_GT(s.TickUntil([&] { return s.counter.pile->Get_Count() == 2; }, 10), 0);
}

}  // namespace
