/*
 * Feeds press, drag and release input to the player rig and checks what a number of fixed ticks
 * does to position, facing, animation speed and speed lines. A drag is measured from the press
 * point, scaled by the knob radius into a deflection, and turned by the player object's yaw into a
 * world direction. Input takes effect in the tick after it is sent, so most measurements start one
 * tick later.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/state/Mover.h"
#include "game/state/GameManager.h"
#include "game/restaurant/player/Player.h"
#include "game/restaurant/player/PlayerAnimator.h"
#include "game/restaurant/player/PlayerJoystick.h"
#include "game/restaurant/player/PlayerMove.h"
#include "tests/support/PlayerFixture.h"

namespace {

constexpr glm::vec2 kPress{200.0f, 300.0f};
// A power of two is exact in a float, so 16 steps add up to exactly 0.25 s and the expected
// distances need no allowance for time drift.
constexpr float kDt = 1.0f / 64;
constexpr float kBaseSpeed = 4.5f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Vehicle 1 of the fixture catalogue, owned and ridden, with the given bonus.
void Ride(fixture::PlayerWorld& w, int power) {
    Mover* mover = w.f.Obj("template:MoverModel1")->GetComponent<Mover>();
    w.Set(*mover, {{"power", power}, {"isGetted", true}});
    w.f.gm().Set_CurMover(1, false);
    ASSERT_EQ(w.f.gm().Get_CurMover(), 1);
}

}  // namespace

TEST(PlayerMove, WalksAtTheBaseSpeedRaisedByTheVehicleBonus) {
    // Power is a percentage on top of the base speed: 30 gives 4.5 * 1.3 = 5.85 units per second.
    // The expected particle modifier is power / 200, so 30 gives 0.15 and 50 gives 0.25; on foot
    // it is 0.
    struct Case {
        const char* name;
        int power;  // -1: on foot
        glm::vec2 drag;
        float speed;          // units per second at full deflection
        // Drag length over the 90 px knob radius, capped at 1: 45 px gives 0.5, while 300 px still
        // gives 1.
        float deflection;
        glm::vec3 direction;  // world
        float modifier;
    };
    // The player object's yaw of 270: knob up walks along world -X, knob right along +Z.
    const Case cases[] = {
        {"on foot, knob up beyond the radius", -1, {0.0f, 300.0f}, kBaseSpeed, 1.0f, {-1.0f, 0.0f, 0.0f}, 0.0f},
        {"on foot, knob right at half the radius", -1, {45.0f, 0.0f}, kBaseSpeed, 0.5f, {0.0f, 0.0f, 1.0f}, 0.0f},
        {"vehicle of power 30, knob up", 30, {0.0f, 300.0f}, kBaseSpeed * 1.3f, 1.0f, {-1.0f, 0.0f, 0.0f}, 0.15f},
        {"vehicle of power 50, knob left at half", 50, {-45.0f, 0.0f}, kBaseSpeed * 1.5f, 0.5f, {0.0f, 0.0f, -1.0f}, 0.25f},
        {"vehicle of power 0", 0, {0.0f, -300.0f}, kBaseSpeed, 1.0f, {1.0f, 0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::PlayerWorld w;
        auto& r = w.rig;
        if (c.power >= 0) Ride(w, c.power);
        r.Down(kPress);
        w.Tick();
        r.MoveTo(kPress + c.drag);
        w.Tick();  // the knob is out from here on
        const glm::vec3 start = r.object->transform().Position();
        w.Tick(kDt, 16);
        // On foot at full deflection this is 4.5 * 1 * 16 / 64 = 1.125 units; with power 50 at
        // half deflection it is 6.75 * 0.5 * 0.25 = 0.84375 units.
        const glm::vec3 expected = start + c.direction * (c.speed * c.deflection * 16.0f * kDt);
        ExpectNear(r.object->transform().Position(), expected, 1e-4f, "position");

        // Half a deflection still counts as walking at full blend.
        EXPECT_EQ(r.animator->Get_Speed(), 1.0f);
        EXPECT_TRUE(r.player->IsMoving());
        EXPECT_TRUE(r.speedLines->IsPlaying());
        EXPECT_NEAR(r.speedLines->speedModifier, c.modifier, 1e-5f);
    }
}

TEST(PlayerMove, ReleaseStopsAtOnceAndTheAnimationSpeedFallsDamped) {
    fixture::PlayerWorld w;
    auto& r = w.rig;
    r.Down(kPress);
    r.MoveTo(kPress + glm::vec2(0.0f, 300.0f));
    w.Tick(kDt, 16);
    // The parameter approaches its target over time, so after 0.25 s it is only required to have
    // passed the halfway mark.
    const float walking = r.anims[0]->GetFloat("Speed");
    EXPECT_GT(walking, 0.5f);
    EXPECT_EQ(r.anims[1]->GetFloat("Speed"), walking) << "every controller gets the same value";

    const glm::vec3 before = r.object->transform().Position();
    r.Up(kPress + glm::vec2(0.0f, 300.0f));
    w.Tick();
    // Exact equality is meant: the frame that sees the release must not add even a partial step.
    // Movement and the animator's own speed drop in that frame, while the controllers' parameter
    // lags behind.
    EXPECT_EQ(r.object->transform().Position(), before);
    EXPECT_EQ(r.animator->Get_Speed(), 0.0f);
    EXPECT_FALSE(r.player->IsMoving());
    EXPECT_FALSE(r.speedLines->IsPlaying());
    EXPECT_GT(r.anims[0]->GetFloat("Speed"), 0.5f) << "the parameter blends, it does not jump";
    // Together with the tick above this is 8 frames, or 0.125 s, after the release: long enough to
    // have fallen, too short to have reached zero.
    w.Tick(kDt, 7);
    const float falling = r.anims[0]->GetFloat("Speed");
    EXPECT_LT(falling, walking);
    EXPECT_GT(falling, 0.0f);

    // One more second is enough for the damped value to fade almost completely.
    w.Tick(kDt, 64);
    EXPECT_LT(r.anims[0]->GetFloat("Speed"), 0.01f);
}

TEST(PlayerMove, ATinyDeflectionMovesSlowlyAndCountsAsMovingButKeepsTheFacing) {
    fixture::PlayerWorld w;
    auto& r = w.rig;
    r.Down(kPress);
    r.MoveTo(kPress + glm::vec2(60.0f, 0.0f));
    w.Tick(kDt, 4);
    const glm::vec3 facing = r.character->transform().Forward();

    // 0.45 px of a 90 px radius: a deflection of 0.005.
    r.MoveTo(kPress + glm::vec2(0.45f, 0.0f));
    // Lets the smaller deflection take over first, so that the eight measured frames all run at
    // the same speed.
    w.Tick();
    const glm::vec3 start = r.object->transform().Position();
    w.Tick(kDt, 8);
    // The distance is 4.5 * 0.005 * 8 / 64, about 0.0028 units, so the tolerance has to be much
    // finer than in the other position checks to tell creeping from standing.
    ExpectNear(r.object->transform().Position(), start + glm::vec3(0.0f, 0.0f, kBaseSpeed * 0.005f * 8.0f * kDt), 5e-5f,
               "creeps along +Z");
    EXPECT_GT(r.object->transform().Position().z, start.z);
    EXPECT_TRUE(r.player->IsMoving());
    // So small a deflection moves the player but leaves the character's direction alone; movement
    // and turning do not share one threshold.
    ExpectNear(r.character->transform().Forward(), facing, 1e-6f, "facing kept");
}

TEST(PlayerMove, TheCharacterTurnsTowardTheWalkingDirection) {
    struct Case {
        const char* name;
        glm::vec2 drag;
        glm::vec3 facing;
    };
    // Down is world +X and left is world -Z, so the diagonal drag faces (1,0,-1) normalised.
    const Case cases[] = {
        {"knob up: the player object's forward, world -X", {0.0f, 300.0f}, {-1.0f, 0.0f, 0.0f}},
        {"knob right: world +Z", {300.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
        {"knob down and left", {-300.0f, -300.0f}, glm::normalize(glm::vec3(1.0f, 0.0f, -1.0f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::PlayerWorld w;
        auto& r = w.rig;
        r.Down(kPress);
        r.MoveTo(kPress + c.drag);
        // Turning is gradual, so two seconds are given for it to settle; what is left of the turn
        // must fit in the 1e-3 tolerance.
        w.Tick(kDt, 128);
        ExpectNear(r.character->transform().Forward(), c.facing, 1e-3f, "facing");
    }
}

TEST(PlayerMove, ATurnThatBlendsTwoOppositeDirectionsToNothingKeepsTheFacing) {
    // 9 x dt = 0.5 blends the current facing and its opposite to the zero vector.
    const float dt = 0.5f / 9.0f;
    // The case depends on an exact half: with any rounding the two opposite vectors would leave a
    // tiny remainder that can still be normalised into a direction.
    ASSERT_EQ(9.0f * dt, 0.5f);
    fixture::PlayerWorld w;
    auto& r = w.rig;
    // Exactly against the coming walk along -X, so the halfway blend is (1,0,0) * 0.5 + (-1,0,0) *
    // 0.5 = 0, which has no direction to normalise.
    r.character->transform().SetForward({1.0f, 0.0f, 0.0f});
    r.Down(kPress);
    w.Tick(dt);
    ExpectNear(r.character->transform().Forward(), {1.0f, 0.0f, 0.0f}, 1e-5f, "no turn at the press");

    r.MoveTo(kPress + glm::vec2(0.0f, 300.0f));  // walks along -X, exactly opposite
    w.Tick(dt);
    ExpectNear(r.character->transform().Forward(), {1.0f, 0.0f, 0.0f}, 1e-5f, "facing kept");

    // Any sideways part gives the blend a direction again.
    r.MoveTo(kPress + glm::vec2(30.0f, 300.0f));
    // The walk is now about (-0.995, 0, 0.0995). Blended halfway with (1,0,0) it leaves roughly
    // (0.0025, 0, 0.05), short but pointing almost along +Z.
    w.Tick(dt);
    EXPECT_GT(r.character->transform().Forward().z, 0.1f);
}

TEST(PlayerMove, WithoutAJoystickThePlayerStands) {
    fixture::PlayerWorld w;
    auto& r = w.rig;
    // Only the mover's pointer is cleared; the press and drag are still sent, so standing still
    // comes from the missing joystick and not from missing input.
    r.move->joystick = nullptr;
    r.Down(kPress);
    r.MoveTo(kPress + glm::vec2(0.0f, 300.0f));
    const glm::vec3 start = r.object->transform().Position();
    w.Tick(kDt, 8);
    EXPECT_EQ(r.object->transform().Position(), start);
    EXPECT_FALSE(r.player->IsMoving());
    EXPECT_FALSE(r.speedLines->IsPlaying());
}
