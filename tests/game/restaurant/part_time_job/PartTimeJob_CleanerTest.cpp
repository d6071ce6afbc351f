#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/state/GameManager.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cleaner.h"
#include "tests/game/restaurant/part_time_job/StaffScene.h"

namespace {

using fixture::StaffScene;
constexpr float kDt = StaffScene::kDt;
const glm::vec3 kTableAt{6.0f, 0.0f, 8.0f};
const glm::vec3 kTrashBoxAt{12.0f, 0.0f, 0.0f};

// A table of six seats, all dirty, with its trash on the seats where a cleaner standing
// by a seat reaches it; the trash box; the cleaner, whose hand holds 5.
struct CleanerScene : StaffScene {
    fixture::TableSet table;
    TrashBox* box = nullptr;
    PartTimeJob_Cleaner* cleaner = nullptr;

    CleanerScene() {
        table = MakeTable("Table", kTableAt, 6);
        box = tables.MakeTrashBox(kTrashBoxAt);
        Tick();
        for (engine::GameObject* trash : table.trashes) {
            trash->transform().SetPosition(trash->transform().Position() + glm::vec3(0.0f, -0.5f, 0.0f));
            trash->SetActive(true);
        }
        cleaner = AddMember<PartTimeJob_Cleaner>("Cleaner", {4.0f, 0.0f, 4.0f}, {{"Tables", {"Table"}}, {"TrashBox", "TrashBox"}});
    }
    BurgerEatObject& Hand() const { return StaffScene::Hand(*cleaner); }
    int Trash() const { return Hand().Get_HandTrashCount(); }
    bool Dirty(int seat) const { return table.trashes[static_cast<std::size_t>(seat)]->ActiveSelf(); }
    float ToTrash(int seat) const {
        return glm::distance(cleaner->transform().Position(), table.trashes[static_cast<std::size_t>(seat)]->transform().Position());
    }
    bool Work() const { return Anim(*cleaner).GetBool("Work"); }
};

}  // namespace

TEST(PartTimeJob_CleanerTest, CleansSeatsInOrderUntilItsHandIsFullThenEmptiesItAtTheTrashBoxFirst) {
    CleanerScene s;
    // The first seat: cleaned in the first frame after more than 1 s within 0.9 of its trash.
    ASSERT_GT(s.TickUntil([&] { return s.ToTrash(0) < PartTimeJob_Cleaner::WorkDistance; }, 64 * 10), 0);
    EXPECT_TRUE(s.Dirty(0));
    EXPECT_EQ(s.TickUntil([&] { return !s.Dirty(0); }, 200), 66);
    EXPECT_EQ(s.Trash(), 1) << "a new trash object in hand";
    EXPECT_FALSE(s.Work()) << "off again with the clean";
    EXPECT_TRUE(s.Dirty(1));

    // Seats 1 to 4 in order, working at each.
    for (int seat = 1; seat <= 4; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        ASSERT_GT(s.TickUntil([&] { return s.Work(); }, 64 * 5), 0);
        EXPECT_LT(s.ToTrash(seat), PartTimeJob_Cleaner::WorkDistance);
        ASSERT_GT(s.TickUntil([&] { return !s.Dirty(seat); }, 64 * 5), 0);
        for (int later = seat + 1; later < 6; ++later) EXPECT_TRUE(s.Dirty(later));
    }
    EXPECT_EQ(s.Trash(), 5);

    // Full: to the trash box before the sixth seat, which stays dirty until the hand is empty.
    s.Tick(kDt, 2);
    EXPECT_TRUE(s.Agent(*s.cleaner).HasPathFor(kTrashBoxAt));
    ASSERT_GT(s.TickUntil([&] {
        EXPECT_TRUE(s.Dirty(5));
        return s.Trash() == 0;
    }, 64 * 20), 0);
    EXPECT_LT(glm::distance(s.cleaner->transform().Position(), kTrashBoxAt), 1.5f);

    // Then the last seat, and with no dirty seat left its one trash object goes too.
    ASSERT_GT(s.TickUntil([&] { return !s.Dirty(5); }, 64 * 20), 0);
    EXPECT_EQ(s.Trash(), 1);
    s.Tick(kDt, 2);
    EXPECT_TRUE(s.Agent(*s.cleaner).HasPathFor(kTrashBoxAt));
    ASSERT_GT(s.TickUntil([&] { return s.Trash() == 0; }, 64 * 20), 0);

    // Nothing left: it stands.
    const glm::vec3 at = s.cleaner->transform().Position();
    s.Tick(kDt, 128);
    EXPECT_LT(glm::distance(s.cleaner->transform().Position(), at), 0.05f);
    EXPECT_LT(s.Anim(*s.cleaner).GetFloat("Speed"), 0.01f);
}

TEST(PartTimeJob_CleanerTest, AFullHandGoesToTheTrashBoxBeforeAnySeat) {
    CleanerScene s;
    for (int i = 0; i < 5; ++i) s.Hand().Add_Trash(s.table.seats[0]);
    s.Tick(kDt, 2);
    EXPECT_TRUE(s.Agent(*s.cleaner).HasPathFor(kTrashBoxAt));
    EXPECT_FALSE(s.Work());
    ASSERT_GT(s.TickUntil([&] { return s.Trash() == 0; }, 64 * 20), 0);
    for (int seat = 0; seat < 6; ++seat) EXPECT_TRUE(s.Dirty(seat)) << "seat " << seat;
}
