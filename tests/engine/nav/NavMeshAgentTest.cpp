/*
 * Tests navigation through scene objects: surfaces and obstacles give the mesh, and the agent
 * component moves its object along it as the scene ticks. The mesh is ready after EndLoad, while
 * shapes made or destroyed later take effect through Tick. The tests concentrate on where object
 * and agent must agree: when the object is hidden, switched off, moved by hand, placed off the
 * mesh or loaded anew. Destinations are sent again each frame, as in play.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavTestScenes.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 64.0f;
// West and east lie 10 m apart on opposite sides of the wall, so a walk between them needs a
// detour.
const glm::vec3 kWest(-5, 0, 0);
const glm::vec3 kEast(5, 0, 0);

// Works for surfaces and obstacles alike, since both have a size field.
template <class Shape>
GameObject* AddShape(Scene& scene, const char* name, glm::vec3 position, glm::vec3 size, Transform* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, parent);
    // A world position, so the given place holds whatever parent the object has.
    o->transform().SetPosition(position);
    // The size is set after AddComponent has returned, so a mesh built inside that call would not
    // see it.
    o->AddComponent<Shape>()->size = size;
    return o;
}

NavMeshAgent* AddWalker(Scene& scene, const char* name, glm::vec3 position, Transform* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, parent);
    // Set before the agent is added, so that the agent finds its object in the intended place when
    // it wakes.
    o->transform().SetPosition(position);
    return o->AddComponent<NavMeshAgent>();
}

// The restaurant in small: a 20 x 20 m ground floor with a wall across its middle, and
// a 10 x 10 m upper floor at 6 m that is hidden (not yet bought) with a walker on it.
class NavMeshAgentScene : public ::testing::Test {
protected:
    void SetUp() override {
        scene.BeginLoad();
        // Centred at -0.1 and 0.2 thick, so the top lies at y = 0. The upper floor likewise has
        // its top at 5.9 + 0.1 = 6.
        AddShape<NavMeshSurface>(scene, "Ground", {0, -0.1f, 0}, {20, 0.2f, 20});
        // Covers z from -4 to 4, so a way round has to pass beyond one of those ends.
        AddShape<NavObstacle>(scene, "Wall", {0, 1, 0}, {1, 2, 8});
        upperFloor = AddShape<NavMeshSurface>(scene, "Floor2", {0, 5.9f, 0}, {10, 0.2f, 10});
        upperWalker = AddWalker(scene, "Cleaner", {2, 6, 0}, &upperFloor->transform());
        // Hidden before EndLoad, so the walker on it has not woken when a test begins.
        upperFloor->SetActive(false);
        walker = AddWalker(scene, "Customer", kWest);
        scene.EndLoad();
    }

    // Game code sends the destination each frame, then the frame runs.
    int WalkUntilArrived(NavMeshAgent& agent, glm::vec3 destination, int maxFrames = 2000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            agent.SetDestination(destination);
            if (agent.RemainingDistance() < 0.1f) return frame;
            scene.Tick(kDt);
        }
        return -1;
    }

    // Reads the object's transform and not the agent's own state, so the tests see whether the
    // movement reaches the scene.
    glm::vec3 PositionOf(const NavMeshAgent& agent) const { return agent.gameObject().transform().Position(); }

    // Declared before the scene and therefore destroyed after it, so it is still there while the
    // scene is torn down.
    LogCapture log;
    Scene scene;
    // This and the two pointers below refer to things the scene owns; nothing here deletes them.
    GameObject* upperFloor = nullptr;
    NavMeshAgent* upperWalker = nullptr;
    NavMeshAgent* walker = nullptr;
};

TEST_F(NavMeshAgentScene, WalkerGoesAroundTheWallAndTurnsOnlyWhenAskedTo) {
    for (const bool updateRotation : {true, false}) {
        SCOPED_TRACE(updateRotation ? "rotation on" : "rotation off");
        // Brings the walker back for the second pass and clears the finished path.
        walker->Warp(kWest);
        // The constructor takes w first, so this is the identity rotation, facing +Z.
        walker->gameObject().transform().SetRotation(glm::quat(1, 0, 0, 0));
        walker->updateRotation = updateRotation;
        glm::vec3 previous = PositionOf(*walker);
        // The first frame skips the arrival test: no destination is set yet, so the remaining
        // distance is 0 and the loop would end before it began.
        for (int frame = 0; frame < 2000 && !(frame > 0 && walker->RemainingDistance() < 0.1f); ++frame) {
            walker->SetDestination(kEast);
            scene.Tick(kDt);
            const glm::vec3 now = PositionOf(*walker);
            EXPECT_FALSE(navtest::SegmentCrossesFootprint(previous, now, navtest::MiddleWall()));
            previous = now;
        }
        ASSERT_LT(walker->RemainingDistance(), 0.1f);
        EXPECT_NEAR(glm::distance(PositionOf(*walker), kEast), 0.0f, 0.1f);
        if (updateRotation) {
            // The last leg runs east, back from the wall's end; it turns at a finite rate.
            EXPECT_GT(walker->gameObject().transform().Forward().x, 0.5f);
        } else {
            // Exact equality is right here, since with updateRotation off the agent must not write
            // the rotation at all.
            EXPECT_EQ(walker->gameObject().transform().Rotation(), glm::quat(1, 0, 0, 0));
        }
    }
}

TEST_F(NavMeshAgentScene, HiddenUpperFloorIsWalkableAndItsWalkerIsPlacedWhenShown) {
    NavSystem& nav = scene.System<NavSystem>();
    // A hidden surface still counts for the mesh, so showing the floor later needs no rebuild
    // before its walker can stand on it.
    EXPECT_TRUE(nav.IsOnMesh({0, 6, 0}));
    EXPECT_FALSE(upperWalker->HasAwoken());

    // Waking and placing the walker happen inside this call; no Tick comes before the checks.
    upperFloor->SetActive(true);
    EXPECT_TRUE(upperWalker->IsOnNavMesh());
    EXPECT_NEAR(PositionOf(*upperWalker).y, 6.0f, 0.01f);
    EXPECT_GE(WalkUntilArrived(*upperWalker, {-3, 6, 3}), 0);
    EXPECT_EQ(upperWalker->PathStatus(), NavPathStatus::Complete);
}

TEST_F(NavMeshAgentScene, ChangingFloorsIsOffMoveOn) {
    ASSERT_TRUE(walker->SetDestination({3, 6, 0}));
    EXPECT_EQ(walker->PathStatus(), NavPathStatus::Partial);  // no stairs

    // The order matters: while the agent is off the object can be moved freely, and switching it
    // on again takes up the place where the object now stands.
    walker->SetEnabled(false);
    walker->gameObject().transform().SetPosition({-3, 6, 0});
    walker->SetEnabled(true);
    EXPECT_TRUE(walker->IsOnNavMesh());
    EXPECT_NEAR(PositionOf(*walker).y, 6.0f, 0.01f);
    EXPECT_GE(WalkUntilArrived(*walker, {3, 6, 0}), 0);
    EXPECT_EQ(walker->PathStatus(), NavPathStatus::Complete);
}

TEST_F(NavMeshAgentScene, OffOrHiddenWalkerStandsStillAndForgetsItsDestination) {
    enum class Stop { DisableComponent, HideObject };
    for (const Stop stop : {Stop::DisableComponent, Stop::HideObject}) {
        SCOPED_TRACE(stop == Stop::HideObject ? "hidden" : "disabled");
        walker->Warp(kWest);
        for (int i = 0; i < 20; ++i) {
            walker->SetDestination(kEast);
            scene.Tick(kDt);
        }
        // The count runs on through both passes, so the later check compares with this value and
        // not with a fixed number.
        const int searches = walker->PathComputationCount();
        const glm::vec3 stoppedAt = PositionOf(*walker);
        // Makes sure the walker was really under way, as standing still would otherwise prove
        // nothing.
        ASSERT_GT(glm::distance(stoppedAt, kWest), 0.5f);

        if (stop == Stop::HideObject) walker->gameObject().SetActive(false);
        else walker->SetEnabled(false);
        EXPECT_EQ(walker->RemainingDistance(), 0.0f);
        // Refused while off or hidden, so the destination cannot be stored now and acted on later.
        EXPECT_FALSE(walker->SetDestination(kEast));
        for (int i = 0; i < 20; ++i) scene.Tick(kDt);
        EXPECT_EQ(PositionOf(*walker), stoppedAt);

        if (stop == Stop::HideObject) walker->gameObject().SetActive(true);
        else walker->SetEnabled(true);
        EXPECT_NEAR(glm::distance(PositionOf(*walker), stoppedAt), 0.0f, 1e-3f);
        EXPECT_FALSE(walker->HasPath());
        EXPECT_TRUE(walker->SetDestination(kEast));  // same destination, routed afresh
        EXPECT_EQ(walker->PathComputationCount(), searches + 1);
        EXPECT_GE(WalkUntilArrived(*walker, kEast), 0);
    }
}

TEST_F(NavMeshAgentScene, MovingTheObjectByHandReroutesFromTheNewPlace) {
    for (int i = 0; i < 20; ++i) {
        walker->SetDestination(kEast);
        scene.Tick(kDt);
    }
    const int searches = walker->PathComputationCount();
    const glm::vec3 teleport(5, 0, 8);  // already east of the wall
    // Sets the transform directly, without Warp. The next SetDestination has to notice this and
    // search again although the destination is the same.
    walker->gameObject().transform().SetPosition(teleport);
    EXPECT_TRUE(walker->SetDestination(kEast));
    EXPECT_EQ(walker->PathComputationCount(), searches + 1);
    // From (5, 0, 8) straight to (5, 0, 0) is 8 m. A path kept from the old spot would give
    // another length.
    EXPECT_NEAR(walker->RemainingDistance(), 8.0f, 0.05f);
    scene.Tick(kDt);
    EXPECT_NEAR(PositionOf(*walker).x, 5.0f, 0.01f);  // walks on from there, not from the old spot
    EXPECT_LT(PositionOf(*walker).z, 8.0f);
}

TEST_F(NavMeshAgentScene, StaffOffTheMeshSnapOnWithinTwoMetres) {
    struct Case {
        const char* name;
        glm::vec3 placed;
        bool found;
    };
    // The ground ends at z = 10 and the mesh a little inside it, at 9.7 going by the 1.8 m. That
    // is within the 2 m search, while z = 30 is about 20 m away.
    const Case cases[] = {
        {"1.8 m beyond the mesh edge", {-5, 0, 11.5f}, true},
        {"far outside", {-5, 0, 30}, false},
    };
    NavSystem& nav = scene.System<NavSystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshAgent* staff = AddWalker(scene, "Staff", c.placed);
        EXPECT_FALSE(staff->IsOnNavMesh());
        EXPECT_EQ(PositionOf(*staff), c.placed);  // not moved until warped
        const auto nearest = nav.SamplePosition(c.placed, 2.0f);
        ASSERT_EQ(nearest.has_value(), c.found);
        // An empty result leaves nothing to warp to, so the staff member stays where it was put.
        if (nearest) {
            EXPECT_TRUE(staff->Warp(*nearest));
            EXPECT_TRUE(staff->IsOnNavMesh());
            EXPECT_EQ(PositionOf(*staff), *nearest);
        }
    }
}

TEST(NavMeshAgentRuntime, ShapesMadeOrDestroyedAtRunTimeRebuildTheMesh) {
    LogCapture log;
    Scene scene;
    // Made before there is a floor, so the agent has to be put on the mesh later without being
    // asked.
    NavMeshAgent* agent = AddWalker(scene, "Early", {0, 0, 0});
    EXPECT_FALSE(agent->IsOnNavMesh());  // nothing to stand on yet

    GameObject* floor = AddShape<NavMeshSurface>(scene, "Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
    // This frame builds the mesh from the new floor and places the waiting agent on it.
    scene.Tick(kDt);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({3, 0, 3}));

    scene.Destroy(floor);
    scene.Tick(kDt);  // released at this frame's end
    // The floor still exists during the Tick above, so it takes this second frame for the mesh
    // without it to reach the agent.
    scene.Tick(kDt);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
}

TEST(NavMeshAgentRuntime, ANewSceneGetsItsOwnMesh) {
    LogCapture log;
    Scene scene;
    auto load = [&scene](glm::vec3 floorAt) {
        scene.BeginLoad();
        AddShape<NavMeshSurface>(scene, "Floor", floorAt + glm::vec3(0, -0.1f, 0), {10, 0.2f, 10});
        AddWalker(scene, "Walker", floorAt);
        scene.EndLoad();
    };
    load({0, 0, 0});
    // Taken before the unload and used after it: the system stays while the mesh inside it is
    // replaced.
    NavSystem& nav = scene.System<NavSystem>();
    EXPECT_TRUE(nav.IsOnMesh({0, 0, 0}));

    scene.UnloadAll();
    load({100, 0, 0});
    // The old floor must leave nothing behind. The two floors are 100 m apart, so neither can
    // answer for the other.
    EXPECT_FALSE(nav.IsOnMesh({0, 0, 0}));
    EXPECT_TRUE(nav.IsOnMesh({100, 0, 0}));
    // Looked up again, because the first load's walker went with UnloadAll.
    NavMeshAgent* walker = scene.FindObjectOfType<NavMeshAgent>();
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->IsOnNavMesh());
    EXPECT_TRUE(walker->SetDestination({103, 0, 0}));
}

}  // namespace
}  // namespace engine
