#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/logo/TovmarkLogo.h"
#include "tests/support/ShippedRestaurant.h"

namespace {

// A logo object whose group starts half faded, as a scene could leave it.
engine::CanvasGroup* MakeLogo(engine::Scene& scene, bool active) {
    auto* o = scene.CreateObject("Logo");
    o->SetActive(false);
    auto* cg = o->AddComponent<engine::CanvasGroup>();
    cg->alpha = 0.5f;
    o->AddComponent<TovmarkLogo>()->CG = cg;
    if (active) o->SetActive(true);
    return cg;
}

}  // namespace

TEST(TovmarkLogoTest, OpaqueForASecondThenGoneAtOnePointSix) {
    engine::Scene scene;
    engine::CanvasGroup* cg = MakeLogo(scene, true);
    EXPECT_FLOAT_EQ(cg->alpha, 1.0f);

    int frame = 0;
    for (; frame < 64; ++frame) {
        scene.Tick(1.0f / 64);
        ASSERT_FLOAT_EQ(cg->alpha, 1.0f) << "frame " << frame;
    }
    scene.Tick(1.0f / 64);  // 1.015625 s: fading
    ++frame;
    EXPECT_LT(cg->alpha, 1.0f);
    EXPECT_GT(cg->alpha, 0.9f);
    for (; frame < 102; ++frame) scene.Tick(1.0f / 64);
    EXPECT_GT(cg->alpha, 0.0f);  // 1.59375 s
    scene.Tick(1.0f / 64);       // 1.609375 s
    EXPECT_FLOAT_EQ(cg->alpha, 0.0f);

    // Stays in the scene, transparent; nothing brings it back.
    for (int i = 0; i < 64; ++i) scene.Tick(1.0f / 64);
    EXPECT_FLOAT_EQ(cg->alpha, 0.0f);
    EXPECT_TRUE(scene.Find("Logo")->ActiveInHierarchy());
}

TEST(TovmarkLogoTest, StartsOnFirstShowAndReplacesRunningTweens) {
    engine::Scene scene;
    engine::CanvasGroup* cg = MakeLogo(scene, false);
    scene.Tick(0.25f);
    scene.Tick(0.25f);
    EXPECT_FLOAT_EQ(cg->alpha, 0.5f);  // hidden: not created, no fade yet

    // A tween left running on the group would otherwise pull it down during the second.
    engine::Tween::Float(*cg, [cg] { return cg->alpha; }, [cg](const float& a) { cg->alpha = a; }, 0.0f, 4.0f);
    cg->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(cg->alpha, 1.0f);
    for (int i = 0; i < 4; ++i) {
        scene.Tick(0.25f);
        EXPECT_FLOAT_EQ(cg->alpha, 1.0f) << "tick " << i;
    }
    scene.Tick(0.25f);
    scene.Tick(0.25f);  // 1.5 s after the show
    EXPECT_GT(cg->alpha, 0.0f);
    EXPECT_LT(cg->alpha, 1.0f);
    scene.Tick(0.25f);  // 1.75 s
    EXPECT_FLOAT_EQ(cg->alpha, 0.0f);
}

TEST(TovmarkLogoTest, WithoutAGroupDoesNothing) {
    engine::Scene scene;
    auto* o = scene.CreateObject("Logo");
    o->AddComponent<TovmarkLogo>();
    scene.Tick(0.25f);
    SUCCEED();
}

TEST(TovmarkLogoTest, ShippedSplashFadesAndLetsTapsThrough) {
    fixture::ShippedRestaurant s;
    ASSERT_TRUE(s.Open());
    auto* cg = &s.Get<engine::CanvasGroup>("SplashLogo/Card");
    ASSERT_NE(cg, nullptr);
    // Taps during and after the splash reach the HUD below it.
    EXPECT_FALSE(cg->blocksRaycasts);
    s.Step(0.25f, 4);
    EXPECT_FLOAT_EQ(cg->alpha, 1.0f);
    s.Step(0.25f, 3);
    EXPECT_FLOAT_EQ(cg->alpha, 0.0f);
}
