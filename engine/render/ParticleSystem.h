#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {

// A particle emitter's state: whether it plays, its emission and motion settings,
// and counts of plays and stops. No particles are simulated headless; the desktop
// draws from these numbers: particles leave at `emissionRate` a second into a cone about
// the object's up axis and live `startLifetime` seconds. A non-looping system stops by itself once its duration
// and the last particle's lifetime have passed.
class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem, Component)
public:
    static void Declare(FieldList<ParticleSystem>& f) {
        f.Field("playOnAwake", &ParticleSystem::playOnAwake)
            .Field("loop", &ParticleSystem::loop)
            .Field("duration", &ParticleSystem::duration)
            .Field("emissionRate", &ParticleSystem::emissionRate)
            .Field("startLifetime", &ParticleSystem::startLifetime)
            .Field("startSpeed", &ParticleSystem::startSpeed)
            .Field("startSize", &ParticleSystem::startSize)
            .Field("startColor", &ParticleSystem::startColor)
            .Field("speedModifier", &ParticleSystem::speedModifier)
            .Field("gravityModifier", &ParticleSystem::gravityModifier);
    }

    bool playOnAwake = true;  // play whenever the system becomes enabled
    bool loop = true;
    float duration = 5.0f;        // seconds of one emission cycle
    float emissionRate = 10.0f;   // particles per second
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    // The velocity-over-lifetime module's constant speed modifier (1: unchanged).
    float speedModifier = 1.0f;
    // Times the world's gravity pulling the particles down (0: they fly straight).
    float gravityModifier = 0.0f;

    // Starts from the beginning when stopped; a system that plays goes on.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds since it last started.
    float PlayTime() const { return time_; }
    // Times it started from stopped, and times Play / Stop were called.
    int PlayCount() const { return playCount_; }
    int PlayCalls() const { return playCalls_; }
    int StopCount() const { return stopCount_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0.0f;
    int playCount_ = 0;
    int playCalls_ = 0;
    int stopCount_ = 0;
};

}  // namespace engine
