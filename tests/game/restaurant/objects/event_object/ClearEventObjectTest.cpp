#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "game/state/Burger.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Customer.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/event_object/ClearEventObject.h"
#include "tests/support/GameFloor.h"

namespace {

constexpr float kDt = 1.0f / 64;
constexpr glm::vec3 kAway = fixture::GameFloor::kAway;

// The restaurant's first table: each seat has its clear spot under its trash object, so
// the spot exists only while the seat is dirty. The spot's wait is set to a second.
struct ClearScene : fixture::GameFloor {
    fixture::TableSet t;
    ClearEventObject* spot = nullptr;
    Customer* customer = nullptr;
    glm::vec3 spotAt{};

    ClearScene() {
        EditPart("/Table0", "SeatA/Trash/Clear", "ClearEventObject", {{"WorkTime", 1.0f}});
        Build();
        PlacePlayer(kAway);
        t = TableAt("Table0");
        spot = Get<ClearEventObject>("/Table0/SeatA/Trash/Clear");
        spotAt = spot->transform().Position();
        customer = StillCustomer(t.table->transform().Position() + glm::vec3(0.0f, 0.0f, 6.0f));
        Tick(kDt);
    }
    void Leave(int seat) {
        t.table->Add_Customer(customer, seat);
        t.table->Minus_Customer(customer);
    }
    bool Dirty(int seat) const { return t.trashes[seat]->ActiveSelf(); }
    // Frames until the seat is clean, 0 when it stays dirty for `limit` frames.
    int FramesToClean(int seat, int limit = 300) {
        for (int frame = 1; frame <= limit; ++frame) {
            Tick(kDt);
            if (!Dirty(seat)) return frame;
        }
        return 0;
    }
};

TEST(ClearEventObjectTest, ADirtySeatsSpotCleansItAndHandsOverTrashWhileACleanSeatsGivesNone) {
    ClearScene s;
    s.PlacePlayer(s.spotAt);
    s.Tick(kDt, 192);
    EXPECT_EQ(s.hand->Get_HandTrashCount(), 0) << "a clean seat's spot is not there";
    EXPECT_FALSE(s.IndicatorShown());

    s.Leave(0);
    s.audio->Clear();
    EXPECT_EQ(s.FramesToClean(0), 66);
    EXPECT_TRUE(s.t.seats[0]->ActiveSelf());
    EXPECT_FALSE(s.t.used[0]->ActiveSelf());
    EXPECT_EQ(s.hand->Get_HandTrashCount(), 1);
    EXPECT_EQ(s.Played("GetOnHand"), 1);
    EXPECT_FALSE(s.IndicatorShown());
    // The trash appears on the seat's food spot and flies to the hand from there.
    engine::GameObject* trash = nullptr;
    for (engine::GameObject* root : s.scene().Roots())
        if (root->name.rfind("Trash", 0) == 0 && root != &s.trashBox->gameObject()) trash = root;
    ASSERT_NE(trash, nullptr);
    const glm::vec3 food = s.t.foods[0]->transform().Position();
    EXPECT_LT(glm::distance(trash->transform().Position(), food), 12.0f * kDt + 1e-4f);

    s.Tick(kDt, 192);
    EXPECT_EQ(s.hand->Get_HandTrashCount(), 1) << "once clean, the spot is gone";

    // Still standing there, the seat is left dirty again: a full wait, then cleaned again.
    s.Leave(0);
    EXPECT_EQ(s.FramesToClean(0), 66);
    EXPECT_EQ(s.hand->Get_HandTrashCount(), 2);
}

TEST(ClearEventObjectTest, AHandWithABurgerOrFullOfTrashCannotClear) {
    struct Case {
        const char* what;
        bool burger;
        int trash;
        bool clears;
    };
    const Case cases[] = {
        {"an empty hand", false, 0, true},
        {"four trash objects", false, 4, true},
        {"a burger", true, 0, false},
        {"five trash objects", false, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearScene s;
        s.PlacePlayer(s.spotAt);
        if (c.burger) {
            engine::GameObject* burger = s.gm().Make_Burger_Object(0);
            ASSERT_NE(burger, nullptr);
            burger->transform().SetPosition(s.spotAt);
            burger->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        }
        for (int i = 0; i < c.trash; ++i) s.hand->Add_Trash(s.player);
        s.Tick(kDt, 2);
        ASSERT_EQ(s.hand->Get_HandBurgerCount(), c.burger ? 1 : 0);

        s.Leave(0);
        bool shown = false;
        for (int frame = 0; frame < 192 && s.Dirty(0); ++frame) {
            s.Tick(kDt);
            shown = shown || s.IndicatorShown();
        }
        EXPECT_EQ(!s.Dirty(0), c.clears);
        EXPECT_EQ(shown, c.clears) << "the indicator stays hidden while the spot cannot work";
        EXPECT_EQ(s.hand->Get_HandTrashCount(), c.trash + (c.clears ? 1 : 0));
    }
}

TEST(ClearEventObjectTest, ASeatCleanedByStaffUnderThePlayerStopsTheWait) {
    ClearScene s;
    s.PlacePlayer(s.spotAt);
    s.Leave(0);
    s.Tick(kDt, 40);
    ASSERT_TRUE(s.IndicatorShown());

    // A cleaner gets there first: the spot goes with the trash, and so does the indicator.
    s.t.table->Clean(0);
    EXPECT_FALSE(s.IndicatorShown());
    s.Tick(kDt, 30);
    EXPECT_FALSE(s.IndicatorShown());
    EXPECT_EQ(s.hand->Get_HandTrashCount(), 0);

    // The next dirty seat waits a full WorkTime, not the rest of the old wait.
    s.Leave(0);
    EXPECT_EQ(s.FramesToClean(0), 66);
    EXPECT_EQ(s.hand->Get_HandTrashCount(), 1);
}

}  // namespace
