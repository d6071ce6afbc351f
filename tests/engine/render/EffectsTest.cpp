/*
 * Checks the play state and counters of particle systems and visual effects as scene time
 * advances, and which lights the RenderSystem lists. The tests set fields on a component, step the
 * scene with Tick and read the state back. The two effect types differ on a repeated Play: a
 * running particle system carries on, while a visual effect starts again from zero.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VisualEffect.h"

using namespace engine;

namespace {

TEST(ParticleSystemTest, PlayGoesOnWhilePlayingAndStopsAreCounted) {
    Scene scene;
    GameObject* o = scene.CreateObject("SpeedParticle");
    // Hidden before the component is added, so that playOnAwake can be switched off before an
    // activation would start it.
    o->SetActive(false);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    o->SetActive(true);
    EXPECT_FALSE(ps->IsPlaying());

    // Played every frame while walking: one start, many calls.
    for (int i = 0; i < 4; ++i) {
        ps->speedModifier = 0.25f;
        ps->Play();
        scene.Tick(0.25f);
    }
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->PlayCount(), 1);
    EXPECT_EQ(ps->PlayCalls(), 4);
    // Four ticks of 0.25 s add up to 1 s; speedModifier does not scale the play time.
    EXPECT_FLOAT_EQ(ps->PlayTime(), 1.0f);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    ps->Stop();
    // The second Stop found nothing playing but is counted all the same.
    EXPECT_EQ(ps->StopCount(), 2);
    ps->Play();
    EXPECT_EQ(ps->PlayCount(), 2);
    EXPECT_EQ(ps->PlayTime(), 0.0f);
}

TEST(ParticleSystemTest, OneShotBurstEndsAfterDurationAndLifetimeAndPlayOnAwakeReplaysOnShow) {
    Scene scene;
    GameObject* o = scene.CreateObject("Confetti");
    auto* ps = o->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->IsPlaying()) << "plays on awake by default";
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.25f;
    scene.Tick(0.25f);
    scene.Tick(0.25f);
    EXPECT_TRUE(ps->IsPlaying()) << "emitting ended at 0.5 s; the last particles live on";
    // This tick reaches 0.75 s, the duration of 0.5 plus the lifetime of 0.25, and so ends the
    // burst.
    scene.Tick(0.25f);
    EXPECT_FALSE(ps->IsPlaying());

    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->PlayCount(), 2);
}

TEST(VisualEffectTest, PlayRestartsFromTheBeginningEvenWhileRunning) {
    Scene scene;
    auto* fx = scene.CreateObject("BamParticle")->AddComponent<VisualEffect>();
    EXPECT_FALSE(fx->IsPlaying());
    fx->duration = 1.0f;
    fx->Play();
    scene.Tick(0.25f);
    scene.Tick(0.5f);
    EXPECT_FLOAT_EQ(fx->PlayTime(), 0.75f);
    fx->Play();
    EXPECT_EQ(fx->PlayTime(), 0.0f);
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_EQ(fx->PlayCount(), 2);
    for (int i = 0; i < 4; ++i) scene.Tick(0.25f);
    EXPECT_FALSE(fx->IsPlaying()) << "a one-shot ends after its duration";

    fx->Play();
    fx->Reinit();
    EXPECT_FALSE(fx->IsPlaying()) << "back to its first state, not set to play on enable";
    EXPECT_EQ(fx->ReinitCount(), 1);
    fx->playOnEnable = true;
    fx->Reinit();
    EXPECT_TRUE(fx->IsPlaying());
    // Three explicit plays so far, plus the one started by the second Reinit; the first Reinit
    // started none.
    EXPECT_EQ(fx->PlayCount(), 4);
}

TEST(LightTest, LightsAreListedWhileActiveAndKeepTheirKindAndShadows) {
    Scene scene;
    auto* sun = scene.CreateObject("Sun")->AddComponent<Light>();
    sun->type = LightType::Directional;
    auto* lamp = scene.CreateObject("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Spot;
    lamp->shadows = LightShadows::Soft;
    const RenderSystem& rs = scene.System<RenderSystem>();
    EXPECT_EQ(rs.Lights(), (std::vector<Light*>{sun, lamp}));
    EXPECT_TRUE(lamp->CastsShadows());
    EXPECT_FALSE(sun->CastsShadows());
    lamp->SetEnabled(false);
    EXPECT_EQ(rs.Lights(), (std::vector<Light*>{sun}));
    // The disabled lamp leaves the render list, but a search of the scene still finds it.
    EXPECT_EQ(scene.FindObjectsOfType<Light>().size(), 2u);
}

}  // namespace
