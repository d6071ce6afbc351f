/*
 * Checks the sample buffers that AudioClip::Samples builds from a clip's fields at a given sample
 * rate. No device is involved: a clip is filled in, rendered to a vector of floats, and judged by
 * its length, zero crossings and peak levels. The tests cover the sine with its envelope, the
 * frequency sweep, the square and seeded noise waveforms, and inputs that must give an empty
 * buffer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"

using namespace engine;

namespace {

// Looks at neighbouring pairs inside [from, to). Zero counts as positive, so a sample landing
// exactly on zero adds no extra crossing when the wave is on its way down from positive values.
int SignChanges(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return n;
}

TEST(AudioClipTest, SineHasItsFrequencyLengthAndEnvelope) {
    AudioClip clip;
    clip.frequency = 441.0f;  // 100 samples a cycle at 44.1 kHz
    clip.duration = 0.5f;
    clip.volume = 0.5f;
    clip.attack = 0.1f;
    clip.decay = 0.1f;
    std::vector<float> s = clip.Samples(44100);
    ASSERT_EQ(s.size(), 22050u);
    EXPECT_EQ(s[0], 0.0f);
    // A middle stretch of 10 cycles crosses zero 20 times, at the full volume.
    EXPECT_EQ(SignChanges(s, 10025, 11025), 20);  // starting a quarter cycle in, clear of a zero
    float peak = 0.0f;
    for (std::size_t i = 10000; i < 11000; ++i) peak = std::max(peak, std::abs(s[i]));
    EXPECT_NEAR(peak, 0.5f, 1e-3f);
    // Quieter inside the attack and the decay.
    float early = 0.0f, late = 0.0f;
    // 1000 samples are about 0.023 s of the 0.1 s attack. A straight ramp would have reached some
    // 0.5 * 0.227 = 0.113 by then, hence the 0.15 limit.
    for (std::size_t i = 0; i < 1000; ++i) early = std::max(early, std::abs(s[i]));
    for (std::size_t i = s.size() - 1000; i < s.size(); ++i) late = std::max(late, std::abs(s[i]));
    EXPECT_LT(early, 0.15f);
    EXPECT_LT(late, 0.15f);
}

TEST(AudioClipTest, WaveformsSweepAndNoiseRepeatBySeed) {
    AudioClip sweep;
    sweep.frequency = 200.0f;
    sweep.frequencyEnd = 800.0f;
    sweep.duration = 1.0f;
    std::vector<float> s = sweep.Samples(8000);
    // Both windows last an eighth of a second, so the counts compare pitch directly. A linear
    // sweep would average about 238 Hz in the first and 762 Hz in the last.
    EXPECT_GT(SignChanges(s, 7000, 8000), 2 * SignChanges(s, 0, 1000));

    AudioClip square;
    square.waveform = Waveform::Square;
    // With no envelope there are no ramps, so even the first and last samples must sit at full
    // level.
    square.attack = square.decay = 0.0f;
    for (float v : square.Samples(8000)) EXPECT_EQ(std::abs(v), 1.0f);

    AudioClip noise;
    noise.waveform = Waveform::Noise;
    std::vector<float> a = noise.Samples(8000);
    // A second call on the same clip must start the noise afresh from the seed, not carry on from
    // the first call.
    EXPECT_EQ(a, noise.Samples(8000));
    noise.seed = 2;
    EXPECT_NE(a, noise.Samples(8000));
    for (float v : a) {
        EXPECT_GE(v, -1.0f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST(AudioClipTest, NumbersThatMakeNoSoundGiveNoSamples) {
    struct Case {
        const char* name;
        float duration;
        int rate;
    };
    const Case cases[] = {{"zero rate", 0.2f, 0}, {"negative rate", 0.2f, -44100}, {"zero length", 0.0f, 44100},
                          {"negative length", -1.0f, 44100}, {"not a number", std::nanf(""), 44100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClip clip;
        clip.duration = c.duration;
        EXPECT_TRUE(clip.Samples(c.rate).empty());
    }
    // Attack and decay longer than the clip share it rather than overflow it.
    AudioClip shortClip;
    shortClip.duration = 0.1f;
    shortClip.attack = shortClip.decay = 1.0f;
    // 0.1 s at 1000 Hz is 100 samples, while attack and decay together ask for 2 s.
    std::vector<float> s = shortClip.Samples(1000);
    ASSERT_EQ(s.size(), 100u);
    for (float v : s) EXPECT_LE(std::abs(v), 1.0f);
}

}  // namespace
