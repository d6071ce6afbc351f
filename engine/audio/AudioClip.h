#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Noise };

// A sound made from a few numbers instead of a recording: a waveform whose frequency
// sweeps from `frequency` to `frequencyEnd` over `duration`, shaped by a linear attack
// at the start and a linear decay to silence at the end.
class AudioClip : public Asset {
    ENGINE_ASSET(AudioClip, Asset)
public:
    static void Declare(FieldList<AudioClip>& f);

    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;     // Hz at the start
    float frequencyEnd = 0.0f;    // Hz at the end; 0 keeps `frequency`
    float duration = 0.2f;        // seconds
    float volume = 1.0f;          // peak amplitude, 0..1
    float attack = 0.01f;         // seconds of fade-in
    float decay = 0.05f;          // seconds of fade-out before the end
    std::uint32_t seed = 1;       // of the noise

    // Length in seconds (0 for a clip that cannot play).
    float Length() const;
    // Mono samples in -1..1 at `sampleRate`; empty when the rate or the clip's numbers
    // make no sound (a rate of 0, a duration that is not positive or not finite).
    std::vector<float> Samples(int sampleRate) const;
};

}  // namespace engine
