/*
 * Tests the agent's movement logic by itself, with no scene around it. A test places the agent on
 * a mesh with Warp, sets a destination, calls Step with a fixed time and reads back position,
 * remaining distance and path. The number of path computations tells a reused route from a fresh
 * search. A remaining distance of 0 can mean arrival or simply no path, so the tests set the
 * destination before they ask for it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/NavAgentState.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavTestScenes.h"

namespace engine {
namespace {

// A power of two, so the step is exact in binary and adds no rounding of its own.
constexpr float kDt = 1.0f / 64.0f;
constexpr float kArrived = 0.1f;

class NavAgentStateTest : public ::testing::Test {
protected:
    // Made afresh for each test. Agents get its address, so it has to live at least as long as
    // they do.
    NavMesh room = navtest::RoomWithWall();
    const glm::vec3 west{-5, 0, 0};
    const glm::vec3 east{5, 0, 0};

    NavAgentState AgentAt(glm::vec3 p, const NavMesh& mesh) {
        NavAgentState agent(&mesh);
        // EXPECT and not ASSERT, because a fatal assertion can be used only in functions that
        // return void.
        EXPECT_TRUE(agent.Warp(p));
        return agent;
    }

    // Game code sets the destination every frame, then the agent steps.
    static int WalkUntilArrived(NavAgentState& agent, glm::vec3 destination, int maxFrames = 2000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            // Must come before the distance test: an agent without a path reads 0 and would count
            // as arrived at once.
            agent.SetDestination(destination);
            if (agent.RemainingDistance() < kArrived) return frame;
            agent.Step(kDt);
        }
        // Not reached within maxFrames. A real result is 0 or more, 0 meaning that the agent was
        // already there.
        return -1;
    }
};

TEST_F(NavAgentStateTest, WalksAroundTheWallAtItsSpeedAndStopsExactlyAtTheEnd) {
    NavAgentState agent = AgentAt(west, room);
    ASSERT_TRUE(agent.SetDestination(east));
    const float pathLength = agent.RemainingDistance();
    // The straight line is 10 m, so a length above 12 m shows that the path goes round the wall.
    EXPECT_GT(pathLength, 12.0f);

    agent.Step(kDt);
    // One step uses up speed times time of the path's length, measured along the path and not as
    // the crow flies.
    EXPECT_NEAR(pathLength - agent.RemainingDistance(), agent.speed * kDt, 1e-4f);
    EXPECT_NEAR(glm::length(agent.Velocity()), agent.speed, 1e-3f);

    glm::vec3 previous = agent.Position();
    // Counts the steps in the loop; the single step taken before it is the one added in frames +
    // 1.
    int frames = 0;
    while (agent.RemainingDistance() >= kArrived && frames++ < 2000) {
        agent.SetDestination(east);
        agent.Step(kDt);
        // Tests the whole stretch between two frames, so a step that cuts through the wall is
        // caught even when both ends are clear of it.
        EXPECT_FALSE(navtest::SegmentCrossesFootprint(previous, agent.Position(), navtest::MiddleWall()));
        previous = agent.Position();
    }
    ASSERT_LT(agent.RemainingDistance(), kArrived);
    // Frames needed match the path length at this speed (one frame of slack).
    EXPECT_NEAR(static_cast<float>(frames + 1), (pathLength - kArrived) / (agent.speed * kDt), 1.5f);

    for (int i = 0; i < 3; ++i) agent.Step(kDt);  // under 0.1 m is at most two frames
    // Exact zero, because the last step ends on the final corner itself and does not stop short of
    // it or run past it.
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_EQ(agent.Position(), agent.Corners().back());
    EXPECT_NEAR(glm::distance(agent.Position(), east), 0.0f, 0.01f);
    EXPECT_TRUE(agent.PathMatchesDestination());  // arriving keeps the path for the same destination
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
}

TEST_F(NavAgentStateTest, SameDestinationEveryFrameReusesThePath) {
    NavAgentState agent = AgentAt(west, room);
    for (int frame = 0; frame < 30; ++frame) {
        agent.SetDestination(east);
        agent.Step(kDt);
    }
    // Thirty calls with an unchanged destination cost one search. A different destination costs a
    // second one and replaces the old path.
    EXPECT_EQ(agent.PathComputationCount(), 1);
    EXPECT_TRUE(agent.HasPathFor(east));

    const glm::vec3 north(-5, 0, 8);
    EXPECT_TRUE(agent.SetDestination(north));
    EXPECT_EQ(agent.PathComputationCount(), 2);
    EXPECT_TRUE(agent.HasPathFor(north));
    EXPECT_FALSE(agent.HasPathFor(east));
    // The new path starts where the agent stood, not where the old one did.
    EXPECT_EQ(agent.Corners().front(), agent.Position());
}

TEST_F(NavAgentStateTest, UnreachableDestinationIsWalkedToThePartialEndBeforeArriving) {
    const NavMesh pen = navtest::RoomWithPen();
    NavAgentState agent = AgentAt({-5, 0, -5}, pen);
    // Still true for a goal inside the closed pen: the agent gets a route to where it can go, and
    // the Partial status tells the difference.
    ASSERT_TRUE(agent.SetDestination(navtest::kPenCentre));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    const glm::vec3 partialEnd = agent.Corners().back();

    for (int frame = 0; frame < 2000 && agent.Position() != partialEnd; ++frame) {
        // Never 'arrived' while still away from the partial end.
        if (glm::distance(agent.Position(), partialEnd) > kArrived) {
            EXPECT_GE(agent.RemainingDistance(), kArrived);
        }
        agent.SetDestination(navtest::kPenCentre);
        agent.Step(kDt);
    }
    EXPECT_EQ(agent.Position(), partialEnd);
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    // A partial path is kept like a complete one, so a goal out of reach does not cause a search
    // per frame.
    EXPECT_EQ(agent.PathComputationCount(), 1);
}

TEST_F(NavAgentStateTest, SameDestinationAfterAWarpIsRoutedAgain) {
    NavAgentState agent = AgentAt(west, room);
    ASSERT_EQ(WalkUntilArrived(agent, east) >= 0, true);
    EXPECT_EQ(agent.PathComputationCount(), 1);

    // Warp drops both path and destination. If the destination were kept, the next call with the
    // same point would look unchanged and no route from the new place would be made.
    EXPECT_TRUE(agent.Warp(west));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.HasDestination());
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);

    EXPECT_TRUE(agent.SetDestination(east));
    EXPECT_EQ(agent.PathComputationCount(), 2);
    EXPECT_GT(agent.RemainingDistance(), 12.0f);
    EXPECT_GE(WalkUntilArrived(agent, east), 0);
}

TEST_F(NavAgentStateTest, SwitchedOffAgentStandsStillAndForgetsItsDestination) {
    const glm::vec3 exitPoint(-5, 0, 8);
    for (const bool warpWhileOff : {false, true}) {
        SCOPED_TRACE(warpWhileOff ? "off, warped, on" : "off, on");
        NavAgentState agent = AgentAt(west, room);
        ASSERT_TRUE(agent.SetDestination(east));
        agent.Step(kDt);
        const glm::vec3 stoppedAt = agent.Position();

        agent.SetEnabled(false);
        EXPECT_EQ(agent.RemainingDistance(), 0.0f);
        EXPECT_FALSE(agent.HasPath());
        // Warp works while the agent is off, whereas SetDestination and Step have no effect.
        if (warpWhileOff) {
            EXPECT_TRUE(agent.Warp(exitPoint));
            EXPECT_EQ(agent.RemainingDistance(), 0.0f);
        }
        EXPECT_FALSE(agent.SetDestination(east));  // ignored while off
        agent.Step(kDt);
        // Warp puts the agent on the mesh point nearest to the one asked for, so the expected
        // place is sampled from the mesh in the same way.
        EXPECT_EQ(agent.Position(), warpWhileOff ? *room.SamplePosition(exitPoint, 1.0f) : stoppedAt);
        EXPECT_EQ(agent.RemainingDistance(), 0.0f);

        agent.SetEnabled(true);
        EXPECT_TRUE(agent.SetDestination(east));  // forgotten, so routed afresh
        // One search before switching off and one after. The refused call in between adds none.
        EXPECT_EQ(agent.PathComputationCount(), 2);
        EXPECT_GT(agent.RemainingDistance(), 0.0f);
    }
}

TEST_F(NavAgentStateTest, FloorsAreChangedOnlyByWarp) {
    const NavMesh floors = navtest::TwoFloors();
    NavAgentState agent = AgentAt({-3, 0, 0}, floors);
    // The goal is on the upper floor and no way leads up, so the route is partial until Warp puts
    // the agent on that floor.
    ASSERT_TRUE(agent.SetDestination({3, 6, 0}));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);

    agent.SetEnabled(false);
    ASSERT_TRUE(agent.Warp({-3, 6, 0}));
    agent.SetEnabled(true);
    EXPECT_NEAR(agent.Position().y, 6.0f, 0.01f);
    ASSERT_TRUE(agent.SetDestination({3, 6, 0}));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_GE(WalkUntilArrived(agent, {3, 6, 0}), 0);
}

TEST_F(NavAgentStateTest, OffTheMeshItNeitherRoutesNorMoves) {
    NavAgentState agent(&room);
    const glm::vec3 far(40, 0, 40);
    // A failed Warp still moves the agent to the point given, but leaves it off the mesh, where it
    // takes no destination and Step does not move it.
    EXPECT_FALSE(agent.Warp(far));
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(agent.Position(), far);
    EXPECT_FALSE(agent.SetDestination(east));
    agent.Step(kDt);
    EXPECT_EQ(agent.Position(), far);
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_EQ(agent.PathComputationCount(), 0);

    // Made without a mesh: both calls return false.
    NavAgentState noMesh;
    EXPECT_FALSE(noMesh.Warp(west));
    EXPECT_FALSE(noMesh.SetDestination(east));
}

TEST_F(NavAgentStateTest, DestinationFarFromTheMeshWarnsOnceNotEveryFrame) {
    LogCapture log;
    NavAgentState agent = AgentAt(west, room);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(agent.SetDestination({60, 0, 0}));
        agent.Step(kDt);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // The failed search is remembered for its destination, so repeating the same call neither
    // searches nor warns again.
    EXPECT_EQ(agent.PathComputationCount(), 1);
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_FALSE(agent.PathMatchesDestination());
}

TEST_F(NavAgentStateTest, TurnsToFaceAlongItsPathWhenRotationIsOn) {
    struct Case {
        const char* name;
        bool updateRotation;
        float angularSpeed;
        float expectedYaw;
    };
    // The path runs straight along +Z (yaw 0); the agent starts facing +X (yaw 90).
    const glm::vec3 from(-5, 0, -5), to(-5, 0, 5);
    // The middle case turns 90 deg/s * 0.25 s = 22.5 degrees, from 90 to 67.5. In the first the
    // step allows far more than the 90 degrees needed, so the turn must stop at the target and not
    // swing past it.
    const Case cases[] = {
        {"fast turn faces the leg at once", true, 1e6f, 0.0f},
        {"90 deg/s for one 0.25 s step", true, 90.0f, 90.0f - 22.5f},
        {"rotation off keeps the yaw", false, 1e6f, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavAgentState agent = AgentAt(from, room);
        agent.SetYawDegrees(90.0f);
        agent.updateRotation = c.updateRotation;
        agent.angularSpeed = c.angularSpeed;
        ASSERT_TRUE(agent.SetDestination(to));
        agent.Step(0.25f);
        EXPECT_NEAR(agent.YawDegrees(), c.expectedYaw, 1e-3f);
    }
}

}  // namespace
}  // namespace engine
