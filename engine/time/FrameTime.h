#pragma once
#include <cstdint>

namespace engine {

// Per-frame time of one scene. The scene calls Advance at the start of each tick with the
// real frame time; scaled values follow TimeScale. Sums are float on purpose: game code
// compares them with float constants and must see the same values on every platform.
class FrameTime {
public:
    // A negative or non-finite frame time counts as 0: time never runs backwards.
    void Advance(float unscaledDt);

    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float Time() const { return time_; }
    float UnscaledTime() const { return unscaledTime_; }
    std::int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    // Takes effect from the next Advance. Negative scales clamp to 0; non-finite ones are ignored.
    void SetTimeScale(float scale);

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float time_ = 0.0f;
    float unscaledTime_ = 0.0f;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
