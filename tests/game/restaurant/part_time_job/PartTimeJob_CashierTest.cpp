#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/state/GameManager.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cashier.h"
#include "tests/support/StaffScene.h"

namespace {

using fixture::StaffScene;

struct CounterStaffScene : StaffScene {
    PartTimeJob_Cashier* staff = nullptr;
    explicit CounterStaffScene(int level = 1) {
        for (int l = 1; l < level; ++l) gm().Add_PartTimeJob_Level(1);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(counter.cashier->Add_Burger(HandedBurger(0)));
        staff = Member<PartTimeJob_Cashier>("CounterStaff0", kCounterAt + glm::vec3(0.0f, 0.0f, -1.5f));
        Tick();
    }
    bool Work() const { return Anim(*staff).GetBool("Work"); }

    // A takeout customer of `count` burgers joins the queue in the next frame (frame 1);
    // the frames in which it is handed each burger.
    std::vector<int> Serve(int count) {
        Customer* guest = MakeCustomer("Guest" + std::to_string(guests++), counter.slots[0]->transform().Position());
        Tick();
        EXPECT_EQ(counter.cashier->Get_WaitingCustomer_Count(), 1);
        EXPECT_TRUE(Work()) << "while a customer waits";
        Tick();
        EXPECT_EQ(counter.cashier->Get_RecentCustomer(), guest);
        EXPECT_TRUE(fixture::ForceOrder(*guest, 0, count, true));
        std::vector<int> served;
        for (int frame = 3; frame < 1000 && static_cast<int>(served.size()) < count; ++frame) {
            Tick();
            if (guest->Get_HandBurgerCount() > static_cast<int>(served.size())) served.push_back(frame);
        }
        return served;
    }
    int guests = 0;
};

}  // namespace

TEST(PartTimeJob_CashierTest, ServesOneBurgerInTheFirstFrameAfterEachProcessTimeWhileCustomersWait) {
    struct Case {
        int level;
        // The first frame after more than the process time (3 s at level 1, 2.6 s at
        // level 3), again and again.
        std::vector<int> served;
    };
    const Case cases[] = {{1, {194, 387, 580}}, {3, {168, 335, 502}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        CounterStaffScene s(c.level);
        s.Tick(StaffScene::kDt, 64);
        EXPECT_FALSE(s.Work()) << "nobody waits";
        EXPECT_EQ(s.Serve(3), c.served);
        EXPECT_EQ(s.counter.cashier->Get_Cashier_Element(0)->Get_Burger_Count(), 1);

        // Served and gone: "Work" is off.
        ASSERT_GT(s.TickUntil([&] { return s.counter.cashier->Get_WaitingCustomer_Count() == 0; }, 64), 0);
        s.Tick();
        EXPECT_FALSE(s.Work());
    }
}

TEST(PartTimeJob_CashierTest, AnIdleSpellHoldsTheTimerAtZero) {
    CounterStaffScene s;
    EXPECT_EQ(s.Serve(1), std::vector<int>{194});
    ASSERT_GT(s.TickUntil([&] { return s.counter.cashier->Get_WaitingCustomer_Count() == 0; }, 64), 0);
    // Ten idle seconds: a running timer would serve the next customer at once.
    s.Tick(StaffScene::kDt, 640);
    EXPECT_EQ(s.Serve(1), std::vector<int>{194});
}
