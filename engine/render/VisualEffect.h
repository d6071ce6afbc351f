#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {

// A one-shot effect graph: Play starts it over from its beginning, even while it
// runs; it plays for `duration` seconds. Reinit puts it back to its first state and,
// like a fresh start, plays it when `playOnEnable` is set.
class VisualEffect : public Component {
    ENGINE_COMPONENT(VisualEffect, Component)
public:
    static void Declare(FieldList<VisualEffect>& f) {
        f.Field("effect", &VisualEffect::effect)
            .Field("duration", &VisualEffect::duration)
            .Field("playRate", &VisualEffect::playRate)
            .Field("playOnEnable", &VisualEffect::playOnEnable)
            .Field("color", &VisualEffect::color)
            .Field("count", &VisualEffect::count)
            .Field("size", &VisualEffect::size)
            .Field("speed", &VisualEffect::speed)
            .Field("gravity", &VisualEffect::gravity);
    }

    std::string effect;       // asset name of the effect graph
    float duration = 1.0f;
    float playRate = 1.0f;
    bool playOnEnable = false;
    // How the desktop draws a play: `count` bits of `color`, `size` across, thrown out at
    // `speed` at its start, pulled down by `gravity` (negative: they rise), fading out.
    Color color = Color::White();
    int count = 12;
    float size = 0.15f;
    float speed = 2.0f;
    float gravity = 0.0f;

    void Play();
    void Stop();
    void Reinit();
    bool IsPlaying() const { return playing_; }
    // Seconds into the current play, scaled by playRate.
    float PlayTime() const { return time_; }
    int PlayCount() const { return playCount_; }
    int ReinitCount() const { return reinitCount_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0.0f;
    int playCount_ = 0;
    int reinitCount_ = 0;
};

}  // namespace engine
