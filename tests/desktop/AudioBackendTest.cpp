#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "desktop/MixerAudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "tests/desktop/RenderFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

// SDL reads its audio driver from the environment when the subsystem starts; every
// backend here starts and stops it.
struct AudioDriver : fixture::ScopedEnv {
    explicit AudioDriver(const char* driver) : ScopedEnv("SDL_AUDIODRIVER", driver) {}
};

std::unique_ptr<engine::AudioClip> Clip(float duration, float frequency = 440.0f, float volume = 1.0f) {
    auto c = std::make_unique<engine::AudioClip>();
    c->name = "beep";
    c->duration = duration;
    c->frequency = frequency;
    c->volume = volume;
    c->attack = 0.0f;
    c->decay = 0.0f;
    return c;
}

// Waits for something the audio thread does, without asserting how long it takes.
template <class F>
bool Eventually(F&& done) {
    for (int i = 0; i < 400; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

TEST(MixerAudio, MissingDeviceLeavesTheGameSilentAndRunning) {
    AudioDriver driver("no-such-driver");
    engine::LogCapture log;
    engine::Platform platform;
    platform.audio = std::make_shared<desktop::MixerAudioBackend>();
    EXPECT_TRUE(log.Contains("[Audio]", engine::LogLevel::Warning));
    auto& backend = static_cast<desktop::MixerAudioBackend&>(*platform.audio);
    EXPECT_FALSE(backend.IsOpen());

    engine::Scene scene(&platform);
    auto clip = Clip(0.25f);
    auto* source = scene.CreateObject("Music")->AddComponent<engine::AudioSource>();
    source->clip = clip.get();
    source->loop = true;
    source->Play();
    source->PlayOneShot(clip.get());
    source->SetVolume(0.5f);
    source->SetLoop(false);
    for (int i = 0; i < 8; ++i) scene.Tick(1.0f / 64);
    // The source keeps its own time; the silent device answers no voice.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(backend.Play(*clip, 1.0f, false), 0u);
    EXPECT_EQ(backend.PlayingCount(), 0);
}

TEST(MixerAudio, OneShotsOverlapAndVoicesAreNeverReused) {
    AudioDriver driver("dummy");
    desktop::MixerAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    const auto longClipPtr = Clip(5.0f), shortClipPtr = Clip(0.02f, 880.0f);
    const engine::AudioClip &longClip = *longClipPtr, &shortClip = *shortClipPtr;
    const engine::VoiceId a = backend.Play(longClip, 1.0f, false);
    const engine::VoiceId b = backend.Play(longClip, 1.0f, false);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(backend.IsPlaying(a));
    EXPECT_TRUE(backend.IsPlaying(b));
    EXPECT_EQ(backend.PlayingCount(), 2);

    backend.Stop(a);
    EXPECT_FALSE(backend.IsPlaying(a));
    EXPECT_TRUE(backend.IsPlaying(b));

    // A finished voice's channel goes to the next sound; the old id reaches nothing.
    const engine::VoiceId quick = backend.Play(shortClip, 1.0f, false);
    ASSERT_NE(quick, 0u);
    ASSERT_TRUE(Eventually([&] { return !backend.IsPlaying(quick); }));
    const engine::VoiceId next = backend.Play(longClip, 1.0f, false);
    backend.Stop(quick);
    backend.SetVolume(quick, 0.0f);
    EXPECT_TRUE(backend.IsPlaying(next));
    EXPECT_NE(next, quick);
}

TEST(MixerAudio, LoopingSongRepeatsUntilLoopIsSwitchedOff) {
    AudioDriver driver("dummy");
    desktop::MixerAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    const auto songPtr = Clip(0.03f, 220.0f);
    const engine::AudioClip& song = *songPtr;
    const engine::VoiceId v = backend.Play(song, 0.8f, true);
    ASSERT_NE(v, 0u);
    // Well past several lengths of the clip, it still plays.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(backend.IsPlaying(v));
    backend.SetLoop(v, false);
    EXPECT_TRUE(Eventually([&] { return !backend.IsPlaying(v); }));

    // Looping switched on after the start: the voice goes round again.
    const engine::VoiceId late = backend.Play(song, 0.8f, false);
    backend.SetLoop(late, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    backend.Pump();
    EXPECT_TRUE(backend.IsPlaying(late));
}

TEST(MixerAudio, SamplesReachTheDevice) {
    // SDL's disk driver writes the mixed output to a file we can read back.
    const std::string path = desktoptest::ArtifactPath("mixer-output.raw");
    std::remove(path.c_str());
    {
        fixture::ScopedEnv file("SDL_DISKAUDIOFILE", path.c_str());
        AudioDriver driver("disk");
        desktop::MixerAudioBackend backend;
        ASSERT_TRUE(backend.IsOpen());
        // Each voice alone peaks at 0.4 of full scale.
        const auto clip = Clip(0.2f, 440.0f, 0.4f);
        ASSERT_NE(backend.Play(*clip, 1.0f, false), 0u);
        ASSERT_NE(backend.Play(*clip, 1.0f, false), 0u);
        ASSERT_TRUE(Eventually([&] { return backend.PlayingCount() == 0; }));
    }
    std::ifstream raw(path, std::ios::binary | std::ios::ate);
    ASSERT_TRUE(raw);
    const auto bytes = static_cast<std::size_t>(raw.tellg());
    raw.seekg(0);
    std::vector<std::int16_t> pcm(bytes / 2);
    raw.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
    int peak = 0;
    for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Two voices at once add up: louder than either could be alone.
    EXPECT_GT(peak, 20000);
}

}  // namespace
