/*
 * Turns each frame's real duration into scaled and unscaled steps and running totals.
 */
#include "engine/time/FrameTime.h"

#include <cmath>

namespace engine {

void FrameTime::Advance(float unscaledDt) {
    if (!std::isfinite(unscaledDt) || unscaledDt < 0.0f) unscaledDt = 0.0f;
    unscaledDeltaTime_ = unscaledDt;
    // At scale 0 scaled time stands still while unscaled time continues.
    deltaTime_ = unscaledDt * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

void FrameTime::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) return;
    timeScale_ = scale < 0.0f ? 0.0f : scale;
}

}  // namespace engine
