/*
 * Tracks the playback clock of an effect that is registered with the RenderSystem while enabled.
 * Update advances the clock and ends the play at `duration`.
 */
#include "engine/render/VisualEffect.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/FrameTime.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VisualEffect)

void VisualEffect::Play() {
    playing_ = true;
    time_ = 0.0f;
    // Counts restarts too, which IsPlaying alone cannot show.
    ++playCount_;
}

void VisualEffect::Stop() { playing_ = false; }

void VisualEffect::Reinit() {
    ++reinitCount_;
    playing_ = false;
    time_ = 0.0f;
    if (playOnEnable) Play();
}

void VisualEffect::OnEnable() {
    scene().System<RenderSystem>().AddEffect(*this);
    if (playOnEnable) Play();
}

void VisualEffect::OnDisable() {
    playing_ = false;
    if (RenderSystem* rs = scene().FindSystem<RenderSystem>()) rs->RemoveEffect(*this);
}

void VisualEffect::Update() {
    if (!playing_) return;
    // At playRate 2, a duration of 1 ends after 0.5 seconds of DeltaTime.
    time_ += Time().DeltaTime() * playRate;
    if (time_ >= duration) playing_ = false;
}

}  // namespace engine
