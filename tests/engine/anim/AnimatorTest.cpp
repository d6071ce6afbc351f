#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// "Speed" damped toward `target` from 0 at `fps` for `seconds`.
float DampedAfter(float target, float dampTime, int fps, float seconds, float* maxSeen = nullptr) {
    Scene scene;
    auto* anim = scene.CreateObject("a")->AddComponent<Animator>();
    const float dt = 1.0f / static_cast<float>(fps);
    const int frames = static_cast<int>(std::lround(seconds * static_cast<float>(fps)));
    for (int i = 0; i < frames; ++i) {
        anim->SetFloat("Speed", target, dampTime, dt);
        if (maxSeen) *maxSeen = std::max(*maxSeen, anim->GetFloat("Speed"));
    }
    return anim->GetFloat("Speed");
}

TEST(AnimatorTest, DampedFloatConvergesWithoutOvershootAtAnyFrameRate) {
    // A critically damped spring closes 1 - 3/e^2 of the gap in one damp time.
    const float atDampTime = 1.0f - 3.0f * std::exp(-2.0f);
    // Frame rates whose frames add up to exactly 0.1 s and 0.2 s.
    for (int fps : {20, 30, 60, 120, 240}) {
        SCOPED_TRACE(fps);
        EXPECT_NEAR(DampedAfter(1.0f, 0.1f, fps, 0.1f), atDampTime, 0.03f);
        EXPECT_NEAR(DampedAfter(1.0f, 0.1f, fps, 0.2f), DampedAfter(1.0f, 0.1f, 240, 0.2f), 0.03f);
        float maxSeen = 0.0f;
        EXPECT_NEAR(DampedAfter(1.0f, 0.1f, fps, 1.0f, &maxSeen), 1.0f, 1e-3f);
        EXPECT_LE(maxSeen, 1.0f);
    }
    // A frame far longer than the damp time goes most of the way, never beyond.
    float maxSeen = 0.0f;
    EXPECT_NEAR(DampedAfter(1.0f, 0.1f, 2, 0.5f, &maxSeen), 1.0f, 0.05f);
    EXPECT_LE(maxSeen, 1.0f);
}

TEST(AnimatorTest, DampingFollowsATargetThatJumpsBack) {
    Scene scene;
    auto* anim = scene.CreateObject("a")->AddComponent<Animator>();
    const float dt = 1.0f / 64;
    for (int i = 0; i < 16; ++i) anim->SetFloat("Speed", 1.0f, 0.1f, dt);
    const float peak = anim->GetFloat("Speed");
    EXPECT_GT(peak, 0.8f);
    EXPECT_LT(peak, 1.0f);
    float previous = peak;
    for (int i = 0; i < 64; ++i) {
        anim->SetFloat("Speed", 0.0f, 0.1f, dt);
        const float v = anim->GetFloat("Speed");
        EXPECT_GE(v, 0.0f);
        previous = v;
    }
    EXPECT_NEAR(previous, 0.0f, 1e-3f);
    // No time passing, no change; a zero damp time sets at once.
    anim->SetFloat("Speed", 1.0f, 0.1f, 0.0f);
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), previous);
    anim->SetFloat("Speed", 0.75f, 0.0f, dt);
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0.75f);
}

TEST(AnimatorTest, ParametersReadBackAndUnknownOnesReadZero) {
    Scene scene;
    auto* anim = scene.CreateObject("a")->AddComponent<Animator>();
    EXPECT_EQ(anim->GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(anim->GetBool("OnHand"));
    EXPECT_EQ(anim->GetInteger("Mover"), 0);
    EXPECT_EQ(anim->ParameterCount(), 0) << "reading creates nothing";

    anim->SetFloat("Speed", 1.0f);
    anim->SetBool("OnHand", true);
    anim->SetInteger("Mover", 3);
    anim->SetTrigger("Jump");
    EXPECT_EQ(anim->GetFloat("Speed"), 1.0f);
    EXPECT_TRUE(anim->GetBool("OnHand"));
    EXPECT_EQ(anim->GetInteger("Mover"), 3);
    EXPECT_TRUE(anim->GetBool("Jump"));
    anim->ResetTrigger("Jump");
    EXPECT_FALSE(anim->GetBool("Jump"));
    EXPECT_EQ(anim->ParameterCount(), 4);

    // A name keeps its kind: another kind's set is refused and said so.
    LogCapture cap;
    anim->SetInteger("Speed", 7);
    EXPECT_TRUE(cap.Contains("Speed", LogLevel::Warning));
    EXPECT_EQ(anim->GetFloat("Speed"), 1.0f);
    EXPECT_EQ(anim->GetInteger("Speed"), 0);
    EXPECT_FALSE(anim->GetBool("Mover"));
}

}  // namespace
