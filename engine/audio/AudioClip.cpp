/*
 * Synthesizes a clip's samples from its numeric fields. Length turns the duration into a usable
 * number of seconds, and Samples sizes its buffer from that. Each sample is a waveform value at
 * the current phase, scaled by the attack and decay envelope and by the volume; the phase then
 * advances by the swept frequency.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace engine {

ENGINE_REGISTER_ASSET(AudioClip)

void AudioClip::Declare(FieldList<AudioClip>& f) {
    f.Field("waveform", &AudioClip::waveform).Range(Waveform::Sine, Waveform::Noise)
        .Field("frequency", &AudioClip::frequency)
        .Field("frequencyEnd", &AudioClip::frequencyEnd)
        .Field("duration", &AudioClip::duration)
        .Field("volume", &AudioClip::volume)
        .Field("attack", &AudioClip::attack)
        .Field("decay", &AudioClip::decay)
        .Field("seed", &AudioClip::seed);
}

// Long enough for any song the jukebox plays; guards a typo from asking for hours of samples.
constexpr float kMaxDuration = 600.0f;

// The finite test comes first so that NaN and infinity give 0 instead of reaching the sample
// count.
float AudioClip::Length() const { return std::isfinite(duration) && duration > 0.0f ? std::min(duration, kMaxDuration) : 0.0f; }

std::vector<float> AudioClip::Samples(int sampleRate) const {
    const float length = Length();
    if (sampleRate <= 0 || length <= 0.0f) return {};
    const auto count = static_cast<std::size_t>(std::lround(static_cast<double>(length) * sampleRate));
    std::vector<float> out(count);

    // An attack and decay longer than the clip share it in proportion.
    float rise = std::max(attack, 0.0f), fall = std::max(decay, 0.0f);
    // With length 0.2, attack 0.3 and decay 0.1, k is 0.5, leaving a rise of 0.15 and a fall of
    // 0.05.
    if (rise + fall > length) {
        const float k = length / (rise + fall);
        rise *= k;
        fall *= k;
    }
    const float f0 = std::max(frequency, 0.0f);
    const float f1 = frequencyEnd > 0.0f ? frequencyEnd : f0;
    const float amplitude = math::Clamp01(volume);
    const double dt = 1.0 / sampleRate;
    double phase = 0.0;  // in cycles; summed so a sweep has no clicks
    // Xorshift never leaves a state of 0, so a seed of 0 is replaced by 1.
    std::uint32_t noise = seed ? seed : 1u;

    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(static_cast<double>(i) * dt);
        float wave = 0.0f;
        const float cycle = static_cast<float>(phase - std::floor(phase));
        switch (waveform) {
            case Waveform::Sine: wave = std::sin(cycle * 2.0f * math::kPi); break;
            case Waveform::Square: wave = cycle < 0.5f ? 1.0f : -1.0f; break;
            // Runs from -1 at cycle 0 through 0 at 0.25 to 1 at 0.5, then back down.
            case Waveform::Triangle: wave = 1.0f - 4.0f * std::abs(cycle - 0.5f); break;
            case Waveform::Noise:
                // xorshift32: the same seed gives the same hiss on every machine.
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                // Dividing by half the largest 32-bit value gives 0..2, and the subtraction
                // centres it on 0.
                wave = static_cast<float>(noise) / 2147483647.5f - 1.0f;
                break;
        }
        float envelope = 1.0f;
        if (rise > 0.0f && t < rise) envelope = t / rise;
        const float left = length - t;
        if (fall > 0.0f && left < fall) envelope = std::min(envelope, left / fall);
        out[i] = wave * envelope * amplitude;
        // Advanced after the sample is written, so the first one has phase 0. A sweep from 400 to
        // 800 Hz is at 600 Hz halfway, which adds 0.0125 cycles per sample at 48000.
        phase += (f0 + (f1 - f0) * (t / length)) * dt;
    }
    return out;
}

}  // namespace engine
