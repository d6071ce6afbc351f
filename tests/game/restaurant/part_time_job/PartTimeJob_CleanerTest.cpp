#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/restaurant/BurgerEatObject.h"
#include "game/restaurant/Table.h"
#include "game/restaurant/TrashBox.h"
#include "game/state/GameManager.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cleaner.h"
#include "tests/support/StaffScene.h"

namespace {

using fixture::StaffScene;
constexpr float kDt = StaffScene::kDt;
const glm::vec3 kTrashBoxAt{-20.0f, 0.0f, -40.0f};
const char* const kTables[] = {"Table0", "Table1", "Table2"};

// Three two-seat tables side by side, all six seats dirty; the trash box; the cleaner,
// whose hand holds 5, cleaning those tables in this order.
struct CleanerScene : StaffScene {
    std::vector<engine::GameObject*> trashes;  // seat by seat, table by table
    engine::GameObject* firstSeat = nullptr;
    TrashBox* box = nullptr;
    PartTimeJob_Cleaner* cleaner = nullptr;

    CleanerScene()
        : StaffScene([](StaffScene& s) {
              for (int i = 0; i < 3; ++i)
                  s.EditObject(std::string("/") + kTables[i], {{"active", true}, {"position", {-30.0f + 4.0f * i, 0.0f, -32.0f}}});
              s.EditObject("/TrashBox", {{"position", {kTrashBoxAt.x, kTrashBoxAt.y, kTrashBoxAt.z}}});
          }) {
        for (const char* name : kTables)
            for (engine::GameObject* trash : TableAt(name).trashes) trashes.push_back(trash);
        firstSeat = TableAt("Table0").seats[0];
        box = trashBox;
        for (engine::GameObject* trash : trashes) trash->SetActive(true);
        cleaner = Member<PartTimeJob_Cleaner>("Cleaner0", {-32.0f, 0.0f, -36.0f}, {{"Tables", {"/Table0", "/Table1", "/Table2"}}});
    }
    BurgerEatObject& Hand() const { return StaffScene::Hand(*cleaner); }
    int Trash() const { return Hand().Get_HandTrashCount(); }
    bool Dirty(int seat) const { return trashes[static_cast<std::size_t>(seat)]->ActiveSelf(); }
    float ToTrash(int seat) const {
        return glm::distance(cleaner->transform().Position(), trashes[static_cast<std::size_t>(seat)]->transform().Position());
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
    for (int i = 0; i < 5; ++i) s.Hand().Add_Trash(s.firstSeat);
    s.Tick(kDt, 2);
    EXPECT_TRUE(s.Agent(*s.cleaner).HasPathFor(kTrashBoxAt));
    EXPECT_FALSE(s.Work());
    ASSERT_GT(s.TickUntil([&] { return s.Trash() == 0; }, 64 * 20), 0);
    for (int seat = 0; seat < 6; ++seat) EXPECT_TRUE(s.Dirty(seat)) << "seat " << seat;
}
