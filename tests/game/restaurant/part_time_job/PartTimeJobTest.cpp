#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/state/GameManager.h"
#include "game/restaurant/part_time_job/PartTimeJob_Cashier.h"
#include "tests/support/StaffScene.h"

namespace {

using fixture::StaffScene;
constexpr const char* kNoMesh = "[NavMesh] SamplePosition 실패: 근처에 NavMesh가 없음";

}  // namespace

TEST(PartTimeJobTest, AtStartAMemberOffTheMeshSnapsOntoItWithin2OrLogsThatNoneIsNear) {
    struct Case {
        const char* name;
        glm::vec3 at;
        glm::vec3 after;
        bool logs;
    };
    // The ground floor's top is at y 0.
    const Case cases[] = {
        {"on the mesh", {-14.0f, 0.0f, 12.0f}, {-14.0f, 0.0f, 12.0f}, false},
        {"1.5 above it", {-14.0f, 1.5f, 12.0f}, {-14.0f, 0.0f, 12.0f}, false},
        {"3 above it", {-14.0f, 3.0f, 12.0f}, {-14.0f, 3.0f, 12.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StaffScene s;
        engine::LogCapture log;
        // The loader refuses a member that far off the mesh, so it is moved once loaded.
        auto* staff = s.Member<PartTimeJob_Cashier>("CounterStaff0", c.at);
        s.Tick(StaffScene::kDt, 4);
        EXPECT_EQ(log.Contains(kNoMesh, engine::LogLevel::Error), c.logs);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logs ? 1 : 0);
        EXPECT_LT(glm::distance(staff->transform().Position(), c.after), 1e-3f);
        EXPECT_EQ(s.Agent(*staff).IsOnNavMesh(), !c.logs);
    }
}

TEST(PartTimeJobTest, AMemberWearsItsKindsSelectedSkinUnlessItHasNoObjectForIt) {
    struct Case {
        const char* name;
        int selected;
        int skinObjects;
        std::vector<bool> shown;
        bool warns;
    };
    const Case cases[] = {
        {"the third of three", 2, 3, {false, false, true}, false},
        {"the first", 0, 3, {true, false, false}, false},
        // The kind's list is longer than this member's: nothing changes.
        {"one the member has no object for", 2, 2, {true, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StaffScene s;
        s.gm().Set_PartTimeJob_SkinIndex(1, c.selected);
        engine::LogCapture log;
        // The loader refuses a member with fewer skin objects than its kind has skins, so
        // its list is cut once loaded.
        s.Member<PartTimeJob_Cashier>("CounterStaff0", {-14.0f, 0.0f, 12.0f}, {}, c.skinObjects);
        s.Tick();
        std::vector<bool> shown;
        for (int k = 0; k < c.skinObjects; ++k) shown.push_back(s.Obj("CounterStaff0/Skin" + std::to_string(k))->ActiveSelf());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(log.Contains("[PartTimeJob]", engine::LogLevel::Warning), c.warns);
    }
}
