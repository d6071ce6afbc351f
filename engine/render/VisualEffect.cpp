#include "engine/render/VisualEffect.h"

#include "engine/time/FrameTime.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VisualEffect)

void VisualEffect::Play() {
    playing_ = true;
    time_ = 0.0f;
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
    if (playOnEnable) Play();
}

void VisualEffect::OnDisable() { playing_ = false; }

void VisualEffect::Update() {
    if (!playing_) return;
    time_ += Time().DeltaTime() * playRate;
    if (time_ >= duration) playing_ = false;
}

}  // namespace engine
