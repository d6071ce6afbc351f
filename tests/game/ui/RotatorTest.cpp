/*
 * Checks that a Rotator turns its object by Axis times Speed degrees per second about world axes,
 * and only while enabled. The tests step a bare scene by hand and compare quaternions, which
 * avoids the wrap of Euler angles.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/ui/Rotator.h"

namespace {

// Angle between two rotations in degrees, sign-agnostic.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // Rounding can push the dot product slightly above 1, where acos returns NaN, so it is capped
    // first.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, d)));
}

using engine::math::Euler;

}  // namespace

TEST(RotatorTest, QuarterTurnPerSecondAboutVertical) {
    engine::Scene scene;
    auto* o = scene.CreateObject("prop");
    auto* r = o->AddComponent<Rotator>();
    r->Axis = {0.0f, 1.0f, 0.0f};
    r->Speed = 90.0f;
    // 64 steps of 1/64 add up to exactly one second, hence 90 degrees.
    for (int i = 0; i < 64; ++i) scene.Tick(1.0f / 64);
    EXPECT_LT(AngleBetween(o->transform().Rotation(), Euler(0.0f, 90.0f, 0.0f)), 0.05f);
    // Keeps turning past the wrap of the read-back Euler angles.
    for (int i = 0; i < 4 * 64; ++i) scene.Tick(1.0f / 64);
    // Four more seconds add one full turn. The tolerance is wider because rounding builds up over
    // 320 steps.
    EXPECT_LT(AngleBetween(o->transform().Rotation(), Euler(0.0f, 90.0f + 360.0f, 0.0f)), 0.1f);
}

TEST(RotatorTest, DisabledOrZeroSpeedStaysStill) {
    engine::Scene scene;
    auto* off = scene.CreateObject("off");
    auto* r = off->AddComponent<Rotator>();
    r->Axis = {0.0f, 1.0f, 0.0f};
    r->Speed = 90.0f;
    r->SetEnabled(false);
    auto* still = scene.CreateObject("still");
    auto* s = still->AddComponent<Rotator>();
    // Speed is left at its default, which must be zero for this object to stay still.
    s->Axis = {1.0f, 1.0f, 1.0f};
    scene.Tick(0.25f);
    scene.Tick(0.25f);
    EXPECT_LT(AngleBetween(off->transform().Rotation(), glm::quat(1, 0, 0, 0)), 1e-3f);
    EXPECT_LT(AngleBetween(still->transform().Rotation(), glm::quat(1, 0, 0, 0)), 1e-3f);

    // Switched on later, as the vehicle popups do for their preview copy.
    r->SetEnabled(true);
    scene.Tick(0.5f);
    // Only the half second after enabling counts. Catching up on the disabled half second would
    // give 90 degrees.
    EXPECT_LT(AngleBetween(off->transform().Rotation(), Euler(0.0f, 45.0f, 0.0f)), 0.05f);
}

TEST(RotatorTest, SpinsInWorldSpaceUnderARotatedParent) {
    engine::Scene scene;
    auto* parent = scene.CreateObject("parent");
    parent->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    auto* child = scene.CreateObject("child", &parent->transform());
    auto* r = child->AddComponent<Rotator>();
    // The axis length acts as a factor on the speed; a normalised axis would end at a yaw of 35
    // instead of 40.
    r->Axis = {0.0f, 2.0f, 0.0f};
    r->Speed = 10.0f;
    scene.Tick(0.5f);
    // World yaw 30 + 2 * 10 * 0.5 = 40; local yaw relative to the parent 10.
    EXPECT_LT(AngleBetween(child->transform().Rotation(), Euler(0.0f, 40.0f, 0.0f)), 0.05f);
    EXPECT_LT(AngleBetween(child->transform().LocalRotation(), Euler(0.0f, 10.0f, 0.0f)), 0.05f);
}

TEST(RotatorTest, InstantiatedCopyKeepsAxisAndSpeed) {
    engine::Scene scene;
    auto* tmpl = scene.CreateTemplate("vehicle");
    auto* r = tmpl->AddComponent<Rotator>();
    r->Axis = {0.0f, 1.0f, 0.0f};
    r->Speed = 45.0f;
    r->SetEnabled(false);
    auto* copy = scene.Instantiate(*tmpl);
    auto* cr = copy->GetComponent<Rotator>();
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->Axis, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(cr->Speed, 45.0f);
    // The disabled state is copied too, so a copy stays still until someone enables it.
    EXPECT_FALSE(cr->Enabled());
}
