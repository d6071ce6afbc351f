/*
 * Builds small meshes from boxes with NavMeshBuilder and checks what the finished NavMesh answers
 * about nearest points, membership and paths. A test adds walkable boxes and obstacles, or takes a
 * ready scene from navtest, calls Build, and then queries the mesh it gets back. No mesh is shared
 * between tests. Expected positions allow for the agent radius, which keeps the mesh's edge inside
 * the floor's edge and off the walls.
 */
#include <cmath>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavTestScenes.h"

namespace engine {
namespace {

using navtest::Floor;

// --- Building -----------------------------------------------------------------------

TEST(NavMeshBuild, NothingToWalkOnGivesAnEmptyMeshWhoseQueriesFail) {
    NavMeshBuilder builder;
    builder.AddObstacle(NavBox::FromCentre({0, 1, 0}, {1, 1, 1}));
    const NavMesh mesh = builder.Build();
    EXPECT_TRUE(mesh.IsEmpty());
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 100.0f));
    EXPECT_FALSE(mesh.IsOnMesh({0, 0, 0}));
    const NavPath path = mesh.FindPath({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(path.status, NavPathStatus::None);
    EXPECT_TRUE(path.corners.empty());
}

// Tells two kinds of refusal apart: a bad box costs only that box, while bad settings or an
// oversized scene cost the whole mesh. A good 10 x 10 m floor goes in before the doubtful box, so
// meshBuilt shows whether the rest of the scene survived.
TEST(NavMeshBuild, BadInputIsRefusedWithALogLine) {
    struct Case {
        const char* name;
        NavMeshSettings settings;
        NavBox extraWalkable;
        const char* logText;
        LogLevel level;
        bool meshBuilt;
    };
    NavMeshSettings zeroCell;
    zeroCell.cellSize = 0.0f;
    NavBox nanBox = Floor(0.0f, 1.0f);
    nanBox.toWorld[3][0] = std::nanf("");
    const Case cases[] = {
        {"non-finite box is skipped", {}, nanBox, "non-finite", LogLevel::Warning, true},
        {"a floor of 100 km would exhaust memory", {}, Floor(0.0f, 50000.0f), "too large", LogLevel::Error, false},
        {"zero cell size", zeroCell, Floor(0.0f, 1.0f), "settings", LogLevel::Error, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture stands before the builder is constructed, so the line is caught whether the
        // constructor, AddWalkable or Build writes it.
        LogCapture log;
        NavMeshBuilder builder(c.settings);
        builder.AddWalkable(Floor(0.0f, 5.0f));
        builder.AddWalkable(c.extraWalkable);
        const NavMesh mesh = builder.Build();
        EXPECT_TRUE(log.Contains(c.logText, c.level));
        EXPECT_EQ(!mesh.IsEmpty(), c.meshBuilt);
        if (c.meshBuilt) {
            EXPECT_TRUE(mesh.IsOnMesh({0, 0, 0}));
        }
    }
}

TEST(NavMeshBuild, FloorsKeepTheirHeightOnTheMesh) {
    const NavMesh mesh = navtest::TwoFloors();
    for (float y : {0.0f, 6.0f}) {
        SCOPED_TRACE(y);
        const auto p = mesh.SamplePosition({1.0f, y + 0.5f, 1.0f}, 1.0f);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->y, y, 0.01f);
    }
}

// Builds two floors, 6 m apart, with one obstacle per case and tests a single point. The two
// hanging boxes bracket the head height: their undersides are at 2.0 - 0.5 = 1.5 m, which blocks,
// and 3.0 - 0.5 = 2.5 m, which doesn't. The cases beside the box bracket the radius: its face is
// at x = 1, so 1.15 is too close and 1.6 is clear. Yawed by 45 degrees the corner reaches 1.41, so
// 1.3 is under the box.
TEST(NavMeshBuild, ObstaclesCarveOnlyWhereAWalkerWouldHitThem) {
    struct Case {
        const char* name;
        NavBox obstacle;
        glm::vec3 probe;  // a floor point under or beside the obstacle
        bool walkable;
    };
    const Case cases[] = {
        {"standing on the floor", NavBox::FromCentre({0, 0.5f, 0}, {1, 0.5f, 1}), {0, 0, 0}, false},
        {"lower than a climb still blocks", NavBox::FromCentre({0, 0.1f, 0}, {1, 0.1f, 1}), {0, 0, 0}, false},
        // Recast would let a walker step up onto a low loose plate; an obstacle is never walked on.
        {"no stepping onto a low plate", NavBox::FromCentre({0, 0.25f, 0}, {1, 0.05f, 1}), {0, 0.3f, 0}, false},
        {"hanging below head height", NavBox::FromCentre({0, 2.0f, 0}, {1, 0.5f, 1}), {0, 0, 0}, false},
        {"hanging above head height", NavBox::FromCentre({0, 3.0f, 0}, {1, 0.5f, 1}), {0, 0, 0}, true},
        {"standing on the upper floor", NavBox::FromCentre({0, 6.5f, 0}, {1, 0.5f, 1}), {0, 0, 0}, true},
        {"upper floor itself is carved", NavBox::FromCentre({0, 6.5f, 0}, {1, 0.5f, 1}), {0, 6, 0}, false},
        {"agent radius kept clear beside it", NavBox::FromCentre({0, 0.5f, 0}, {1, 0.5f, 1}), {1.15f, 0, 0}, false},
        {"clear beyond the radius", NavBox::FromCentre({0, 0.5f, 0}, {1, 0.5f, 1}), {1.6f, 0, 0}, true},
        {"yawed 45 degrees: corner reaches further",
         NavBox::FromCentre({0, 0.5f, 0}, {1, 0.5f, 1}, 45.0f), {1.3f, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshBuilder builder;
        builder.AddWalkable(Floor(0.0f, 5.0f));
        builder.AddWalkable(Floor(6.0f, 5.0f));
        builder.AddObstacle(c.obstacle);
        EXPECT_EQ(builder.Build().IsOnMesh(c.probe), c.walkable);
    }
}

TEST(NavMeshBuild, TheThreadCountDoesNotChangeTheMesh) {
    auto build = [](int threads) {
        NavMeshSettings settings;
        settings.buildThreads = threads;
        settings.tileSize = 5.0f;  // many tiles for the threads to share out
        NavMeshBuilder builder(settings);
        builder.AddWalkable(Floor(0.0f, 10.0f));
        builder.AddObstacle(navtest::MiddleWall());
        builder.AddObstacle(NavBox::FromCentre({5, 0.5f, 5}, {1, 0.5f, 2}, 30.0f));
        return builder.Build();
    };
    const NavMesh one = build(1);
    const NavMesh many = build(8);
    EXPECT_EQ(one.PolygonCount(), many.PolygonCount());
    for (const glm::vec3 to : {glm::vec3(5, 0, 0), glm::vec3(8, 0, 8), glm::vec3(-9, 0, 9)}) {
        const NavPath a = one.FindPath({-5, 0, -5}, to);
        const NavPath b = many.FindPath({-5, 0, -5}, to);
        EXPECT_EQ(a.status, NavPathStatus::Complete);
        // Corners are compared for exact equality, so even a difference in rounding between the
        // two builds fails.
        EXPECT_EQ(a.corners, b.corners);
    }
}

// A ramp from the ground up to a ledge 2 m high, given as a full object matrix.
NavMesh RampScene(float slopeDegrees) {
    const float rise = 2.0f;
    const float run = rise / std::tan(glm::radians(slopeDegrees));
    const float length = rise / std::sin(glm::radians(slopeDegrees));
    const glm::vec3 normal(-std::sin(glm::radians(slopeDegrees)), std::cos(glm::radians(slopeDegrees)), 0.0f);
    const glm::vec3 topCentre(run * 0.5f, rise * 0.5f, 0.0f);
    // The box's centre lies half its 0.2 m thickness below the slope's surface, measured along the
    // normal. This puts the top face, not the middle of the slab, on the line from (0, 0) to (run,
    // rise), flush with both floors.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), topCentre - normal * 0.1f);
    // Rotating after the translation turns the box about its own centre; the other order would
    // swing it around the world origin.
    world = glm::rotate(world, glm::radians(slopeDegrees), glm::vec3(0, 0, 1));

    NavMeshBuilder builder;
    builder.AddWalkable(NavBox::FromCentre({-5.0f, -0.1f, 0.0f}, {5.0f, 0.1f, 2.0f}));
    builder.AddWalkable(NavBox::FromMatrix(world, {length * 0.5f, 0.1f, 2.0f}));
    builder.AddWalkable(NavBox::FromCentre({run + 5.0f, rise - 0.1f, 0.0f}, {5.0f, 0.1f, 2.0f}));
    return builder.Build();
}

TEST(NavMeshBuild, RampsJoinFloorsUpToTheSlopeLimit) {
    for (const auto& [slope, status] : {std::pair{20.0f, NavPathStatus::Complete}, std::pair{60.0f, NavPathStatus::Partial}}) {
        SCOPED_TRACE(slope);
        const NavMesh mesh = RampScene(slope);
        // Has to repeat RampScene's formula with the same rise of 2, so that the destination lies
        // 7 m in from the lip of the ledge at either slope.
        const float run = 2.0f / std::tan(glm::radians(slope));
        const NavPath path = mesh.FindPath({-7.0f, 0.0f, 0.0f}, {run + 7.0f, 2.0f, 0.0f});
        EXPECT_EQ(path.status, status);
        ASSERT_FALSE(path.corners.empty());
        EXPECT_NEAR(path.corners.back().y, status == NavPathStatus::Complete ? 2.0f : 0.0f, 0.1f);
    }
}

// --- Sampling -----------------------------------------------------------------------

TEST(NavMeshSample, FindsTheNearestPointByTrueDistanceWithinTheRadius) {
    const NavMesh mesh = navtest::TwoFloors();
    const float r = 1.0f;
    const float eps = 0.01f;
    // The mesh's east edge (the floor's edge less the agent radius), half way along.
    const auto edge = mesh.SamplePosition({8.0f, 0.0f, 0.0f}, 5.0f);
    ASSERT_TRUE(edge);
    // The edge found here may differ from 5.0 - 0.3 = 4.7 by up to 0.16, far more than eps. The
    // cases therefore measure from the sampled edge instead of the computed one.
    ASSERT_NEAR(edge->x, 4.7f, 0.16f);
    const glm::vec3 centre(0.0f, 0.0f, 0.0f);

    struct Case {
        const char* name;
        glm::vec3 point;
        std::optional<glm::vec3> expected;
    };
    // A point offset by d on two axes is r away. With eps added it is 0.717 on each axis, inside
    // r, but 0.717 * 1.414 = 1.014 away; with eps taken off it is 0.986 away.
    const float d = r / std::sqrt(2.0f);
    const Case cases[] = {
        {"above the floor at r - eps", centre + glm::vec3(0, r - eps, 0), centre},
        {"above the floor at r + eps", centre + glm::vec3(0, r + eps, 0), std::nullopt},
        {"beyond the edge at r - eps", *edge + glm::vec3(r - eps, 0, 0), *edge},
        {"beyond the edge at r + eps", *edge + glm::vec3(r + eps, 0, 0), std::nullopt},
        // Inside the search box on both axes, yet farther than r in 3D.
        {"diagonal beyond r", *edge + glm::vec3(d + eps, d + eps, 0), std::nullopt},
        {"diagonal within r", *edge + glm::vec3(d - eps, d - eps, 0), *edge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = mesh.SamplePosition(c.point, r);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_NEAR(found->x, c.expected->x, 1e-3f);
            EXPECT_NEAR(found->y, c.expected->y, 1e-2f);
            EXPECT_NEAR(found->z, c.expected->z, 1e-3f);
        }
    }
    // Half way between the floors but nearer the upper one.
    const auto between = mesh.SamplePosition({0, 3.5f, 0}, 3.0f);
    ASSERT_TRUE(between);
    EXPECT_NEAR(between->y, 6.0f, 0.01f);
}

TEST(NavMeshSample, IsOnMeshAllowsOnlyASmallTolerance) {
    const NavMesh mesh = navtest::RoomWithWall();
    struct Case {
        const char* name;
        glm::vec3 point;
        bool onMesh;
    };
    const Case cases[] = {
        {"on the floor", {-5, 0, 2}, true},
        {"a hand's width above", {-5, 0.1f, 2}, true},
        {"a metre above", {-5, 1.0f, 2}, false},
        {"inside the wall", {0, 0, 0}, false},
        {"outside the room", {12, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mesh.IsOnMesh(c.point), c.onMesh);
    }
}

// --- Paths --------------------------------------------------------------------------

TEST(NavMeshPath, GoesAroundAnObstacleNeverThroughIt) {
    struct Case {
        const char* name;
        NavBox wall;
    };
    // The yaw of 90 degrees swaps the half sizes 4 and 0.5 between x and z, which gives the
    // footprint of MiddleWall by way of a full matrix.
    const glm::mat4 objectMatrix = glm::rotate(glm::translate(glm::mat4(1.0f), {0, 1, 0}), glm::radians(90.0f), {0, 1, 0});
    const Case cases[] = {
        {"axis aligned", navtest::MiddleWall()},
        {"yawed", NavBox::FromCentre({0, 1, 0}, {0.5f, 1, 4}, 30.0f)},
        {"object matrix", NavBox::FromMatrix(objectMatrix, {4, 1, 0.5f})},
    };
    const glm::vec3 from(-5, 0, 0), to(5, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavMesh mesh = navtest::RoomWithWall(c.wall);
        const NavPath path = mesh.FindPath(from, to);
        ASSERT_EQ(path.status, NavPathStatus::Complete);
        ASSERT_GE(path.corners.size(), 3u);
        EXPECT_NEAR(glm::distance(path.corners.front(), from), 0.0f, 0.01f);
        EXPECT_NEAR(glm::distance(path.corners.back(), to), 0.0f, 0.01f);
        // The direct way is 10 m. Around the end of the aligned wall it is about 6.0 + 1 + 6.0 =
        // 13 m even without the agent radius, so 12 m shows a real detour.
        EXPECT_GT(path.Length(), glm::distance(from, to) + 2.0f);
        EXPECT_FALSE(navtest::PathCrossesFootprint(path.corners, c.wall));
    }
}

TEST(NavMeshPath, DestinationOffTheMeshGoesToItsNearestPoint) {
    const NavMesh mesh = navtest::RoomWithWall();
    // At x = 0.2 the wall's east side is nearer than its west side, so the path has to come round
    // to the side away from the start.
    const glm::vec3 insideWall(0.2f, 0.0f, 1.0f);
    const NavPath path = mesh.FindPath({-5, 0, 0}, insideWall);
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    const auto nearest = mesh.SamplePosition(insideWall, 2.0f);
    ASSERT_TRUE(nearest);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_NEAR(glm::distance(path.corners.back(), *nearest), 0.0f, 1e-3f);

    // 50 m past the room's edge there is no mesh near enough to take instead, so the answer is
    // None rather than a Partial path.
    const NavPath farAway = mesh.FindPath({-5, 0, 0}, {60, 0, 0});
    EXPECT_EQ(farAway.status, NavPathStatus::None);
    EXPECT_TRUE(farAway.corners.empty());
}

TEST(NavMeshPath, UnreachableDestinationGivesThePartialPathToTheNearestReachablePoint) {
    const NavMesh mesh = navtest::RoomWithPen();
    // Needed for Partial: if the inside were carved away, the destination would move to the
    // nearest mesh outside and the path would be Complete.
    ASSERT_TRUE(mesh.IsOnMesh(navtest::kPenCentre));  // the pen's inside is mesh, just cut off
    const NavPath path = mesh.FindPath({-5, 0, -5}, navtest::kPenCentre);
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    ASSERT_GE(path.corners.size(), 2u);
    const glm::vec3 end = path.corners.back();
    // Outside the pen's walls, next to them.
    const float fromCentre = std::max(std::abs(end.x - navtest::kPenCentre.x), std::abs(end.z - navtest::kPenCentre.z));
    // The pen's outer faces are 1.6 + 0.1 = 1.7 m from its centre, and the agent radius of about
    // 0.3 m puts the mesh's edge near 2.0. The larger of the two axis distances fits because the
    // pen is a square.
    EXPECT_GT(fromCentre, 1.7f);
    EXPECT_LT(fromCentre, 2.3f);
    EXPECT_GT(path.Length(), 5.0f);
}

TEST(NavMeshPath, SeparateFloorsHaveNoPathBetweenThem) {
    const NavMesh mesh = navtest::TwoFloors();
    const NavPath up = mesh.FindPath({-3, 0, 0}, {3, 6, 0});
    EXPECT_EQ(up.status, NavPathStatus::Partial);
    for (const glm::vec3& c : up.corners) EXPECT_NEAR(c.y, 0.0f, 0.01f);
    ASSERT_FALSE(up.corners.empty());
    EXPECT_NEAR(up.corners.back().x, 3.0f, 0.01f);  // under the destination

    // The same destination is reached from a start on its own floor, so the gap between the floors
    // is what made the first path Partial.
    EXPECT_EQ(mesh.FindPath({-3, 6, 0}, {3, 6, 0}).status, NavPathStatus::Complete);
}

}  // namespace
}  // namespace engine
