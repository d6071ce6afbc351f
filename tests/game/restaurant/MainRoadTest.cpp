#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInputSystem.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Cashier.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/HamburgerMaker.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/restaurant/CustomerManager.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/MoneyObject.h"
#include "game/restaurant/objects/event_object/CashierEventObject.h"
#include "game/restaurant/objects/event_object/ClearEventObject.h"
#include "game/restaurant/player/Player.h"
#include "game/restaurant/player/PlayerJoystick.h"
#include "game/restaurant/player/PlayerMove.h"
#include "tests/support/Finger.h"
#include "tests/support/RestaurantFixture.h"
#include "tests/support/UiRect.h"

namespace {

using fixture::RestaurantFixture;
constexpr float kDt = RestaurantFixture::kDt;

const glm::vec3 kCounterAt{-4.0f, 0.0f, 6.0f};
const glm::vec3 kRegister{-4.0f, 0.0f, 9.0f};
// Inside the counter's volume, behind the stacks.
const glm::vec3 kCounterSide{-4.0f, 0.0f, 7.6f};
// Within 2.0 of the counter's pile, out of the counter's volume.
const glm::vec3 kCounterPileSide{-1.5f, 0.0f, 7.0f};
const glm::vec3 kMakerAt{8.0f, 0.0f, -4.0f};
const glm::vec3 kAtMaker{8.3f, 0.0f, -3.2f};
const glm::vec3 kTableAt{6.0f, 0.0f, 8.0f};
const glm::vec3 kTrashBoxAt{12.0f, 0.0f, 0.0f};
const glm::vec2 kPress{200.0f, 300.0f};
constexpr float kRadius = 90.0f;

// The restaurant of one counter (two queue slots, so the pool sends two walk-in
// customers), its register spot, one maker, a table of one seat with its clear spot
// under the seat's trash, and the trash box; the player walks by a joystick on an
// overlay canvas.
struct MainRoad : RestaurantFixture {
    fixture::CounterSet counter;
    fixture::TableSet table;
    HamburgerMaker* maker = nullptr;
    TrashBox* trashBox = nullptr;
    PlayerJoystick* joystick = nullptr;

    MainRoad() {
        Build();
        fixture::TableFixture& t = tables;
        t.Obj("BurgerRoot")->AddComponent<engine::SphereCollider>()->radius = 0.2f;
        t.player->tag = "Player";

        counter = MakeCounter("Counter", kCounterAt, 2);
        AddCounterVolume(counter, {0.0f, 0.5f, 1.6f}, {4.0f, 2.0f, 1.2f});
        t.MakeSpot<CashierEventObject>("Register", kRegister, {{"Cashier", "Counter"}, {"IsWorkWhile", true}});

        table = MakeTable("Table", kTableAt, 1);
        t.MakeSpot<ClearEventObject>("Clear", table.seats[0]->transform().Position(),
                                     {{"Table", "Table"}, {"TableIndex", 0}}, table.trashes[0]);
        Register({&counter}, nullptr, {&table});
        trashBox = t.MakeTrashBox(kTrashBoxAt);

        // The registry's first maker stands here; the others are not bought.
        maker = PlaceFirstMaker(kMakerAt, {0.0f, 0.3f, 0.8f}, {0.6f, 0.0f, 0.0f});

        AddJoystick();
        SetPool(2, 0);
        t.PlacePlayer(kAtMaker + glm::vec3(0.0f, 0.0f, -6.0f));
        Tick();
    }

    void AddJoystick() {
        fixture::TableFixture& t = tables;
        engine::Scene& s = scene();
        // The player's forward is world -X and its right world +Z: pushing up walks along -X.
        t.player->transform().SetLocalEulerAngles({0.0f, 270.0f, 0.0f});
        Make("Character", t.player);
        engine::GetScreen(s) = {720, 1280};
        engine::GameObject* canvas = Make("HudCanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::Canvas::ForceUpdateCanvases(s);
        auto rect = [&](const std::string& name, engine::GameObject* parent, glm::vec2 min, glm::vec2 max, glm::vec2 size) {
            engine::GameObject* o = &fixture::UiRect(s, name, &parent->transform(), min, max, size)->gameObject();
            t.named[name] = o;
            o->AddComponent<engine::Image>();
            return o;
        };
        engine::GameObject* area = rect("TouchArea", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
        area->GetComponent<engine::Image>()->color = engine::Color::Clear();
        engine::GameObject* ring = rect("Ring", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {180.0f, 180.0f});
        rect("Knob", ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, 60.0f});
        engine::Canvas::ForceUpdateCanvases(s);
        area->SetActive(false);
        joystick = area->AddComponent<PlayerJoystick>();
        fixture::SetFields(*joystick, {{"bg", "Ring"}, {"handle", "Knob"}, {"radius", kRadius}}, t.named);
        area->SetActive(true);
        auto* move = t.player->AddComponent<PlayerMove>();
        fixture::SetFields(*move, {{"joystick", "TouchArea"}, {"Animator", "PlayerObject"}, {"CharacterObject", "Character"}},
                           t.named);
    }

    glm::vec3 PlayerAt() const { return tables.player->transform().Position(); }
    engine::UiInputSystem& Input() { return scene().System<engine::UiInputSystem>(); }

    // Presses the joystick, drags it toward `target` (full deflection, less for the last
    // step), releases it on arrival and waits the frame in which the player stops.
    void WalkTo(const glm::vec3& target, const std::function<void()>& eachFrame = {}) {
        fixture::Finger finger(scene());
        ASSERT_TRUE(finger.WalkTo(tables.player->transform(), target, kPress, kRadius, kDt, [this] { Tick(); }, eachFrame));
    }

    int Hand() const { return tables.hand->Get_HandBurgerCount(); }
    Customer* Front() const { return counter.cashier->Get_RecentCustomer(); }
};

TEST(MainRoadTest, BurgersFromAMakerReachACustomerWhosePaymentAndTableMoneyThePlayerCollects) {
    MainRoad r;
    fixture::TableFixture& t = r.tables;
    const int money = r.gm().Get_CurMoney();
    const int cash = r.gm().Get_CurCash();

    r.StartPool();
    r.WalkTo(kAtMaker);
    EXPECT_FALSE(t.facade->IsMoving());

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
    r.WalkTo(kTableAt + glm::vec3(0.0f, 0.0f, 2.0f));
    ASSERT_GT(r.TickUntil([&] { return r.gm().Get_CurMoney() == money + 250 && r.gm().Get_CurCash() == cash + gems; }, 400),
              0);
    EXPECT_TRUE(fixture::NoSeatShown(*second)) << "the dirty seat is not offered";

    // Clearing the seat: its trash goes into the hand and the seat goes to the waiting customer.
    r.WalkTo(r.table.seats[0]->transform().Position());
    ASSERT_GT(r.TickUntil([&] { return !r.table.trashes[0]->ActiveSelf(); }, 200), 0);
    EXPECT_EQ(t.hand->Get_HandTrashCount(), 1);
    ASSERT_GT(r.TickUntil([&] { return second->Get_IsEnd(); }, 10), 0);
    EXPECT_FALSE(fixture::NoSeatShown(*second));
    EXPECT_EQ(second->Get_Table(), r.table.table);
    EXPECT_TRUE(r.table.table->Get_IsThereCustomer(0));
    engine::GameObject* arrow = r.Obj("TrashBox.Arrow");
    EXPECT_TRUE(arrow->ActiveSelf());

    // The trash goes into the box; the arrow hides.
    r.WalkTo(kTrashBoxAt);
    ASSERT_GT(r.TickUntil([&] { return t.hand->Get_HandTrashCount() == 0; }, 100), 0);
    r.Tick();
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_GT(r.TickUntil([&] { return r.trashBox->Get_Trash_Count() == 0; }, 200), 0);

    // The second customer's bill of 100.
    r.WalkTo(kCounterPileSide);
    ASSERT_GT(r.TickUntil([&] { return r.gm().Get_CurMoney() == money + 350; }, 400), 0);
    EXPECT_EQ(r.gm().Get_CurCash(), cash + gems);
}

}  // namespace
