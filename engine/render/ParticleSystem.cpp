/*
 * Runs an emitter's play state as a clock that Play resets and Update advances by the frame's
 * delta time. Enabling and disabling also list and unlist the emitter in the RenderSystem.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/FrameTime.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem)

void ParticleSystem::Play() {
    ++playCalls_;
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
    ++playCount_;
}

void ParticleSystem::Stop() {
    ++stopCount_;
    playing_ = false;
}

void ParticleSystem::OnEnable() {
    scene().System<RenderSystem>().AddEmitter(*this);
    if (playOnAwake) Play();
}

// Hiding a system ends its particles; showing it again plays afresh.
void ParticleSystem::OnDisable() {
    // Cleared directly rather than through Stop, so hiding does not raise StopCount.
    playing_ = false;
    if (RenderSystem* rs = scene().FindSystem<RenderSystem>()) rs->RemoveEmitter(*this);
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time().DeltaTime();
    // With duration 5 and lifetime 1, a non-looping run ends at 6 seconds.
    if (!loop && time_ >= duration + startLifetime) playing_ = false;
}

}  // namespace engine
