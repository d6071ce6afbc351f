/*
 * Drives AudioSource inside a Scene and reads back the calls it makes on a RecordingAudioBackend.
 * The fixture installs the backend on the scene's platform, then the tests play, stop and change a
 * source while Scene::Tick advances its clock. Two things are compared throughout: the backend's
 * journal of calls and open voices, and the source's own answer from IsPlaying. The last test runs
 * without a backend, where the clock has to work alone.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/AssetDb.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"

using namespace engine;
using Kind = RecordingAudioBackend::CallKind;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // The backend goes in before a source exists, so no call can escape the journal. The song's
    // half second is the length that the timing tests count against.
    void SetUp() override {
        scene.Platform().audio = backend;
        song = scene.Assets().Create<AudioClip>("Song");
        song->duration = 0.5f;
        coin = scene.Assets().Create<AudioClip>("EarnMoney");
        source = scene.CreateObject("Speaker")->AddComponent<AudioSource>();
    }

    // Ownership is shared with the scene's platform, so the journal stays readable here whatever
    // the scene does with its copy.
    std::shared_ptr<RecordingAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
    Scene scene;
    AudioClip* song = nullptr;
    AudioClip* coin = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotsOverlapOnSeparateVoices) {
    source->volume = 0.5f;
    source->PlayOneShot(coin);
    // The scale given to a one-shot multiplies the source's volume: 0.5 * 0.5 = 0.25, while the
    // first call goes out at the plain 0.5.
    source->PlayOneShot(coin, 0.5f);
    ASSERT_EQ(backend->Count(Kind::Play), 2);
    EXPECT_EQ(backend->Count(Kind::Stop), 0);
    const auto& calls = backend->Calls();
    EXPECT_NE(calls[0].voice, calls[1].voice);
    EXPECT_EQ(calls[0].clipName, "EarnMoney");
    EXPECT_FLOAT_EQ(calls[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(calls[1].volume, 0.25f);
    EXPECT_FALSE(calls[0].loop);
    EXPECT_EQ(backend->OpenVoices().size(), 2u);
    EXPECT_FALSE(source->IsPlaying()) << "one-shots are not the source's clip";

    // The source's own clip stopping leaves the one-shots to finish.
    source->clip = song;
    source->Play();
    source->Stop();
    EXPECT_EQ(backend->OpenVoices().size(), 2u);
    source->PlayOneShot(nullptr);
    // Two one-shots and the song make three; the null clip adds no call.
    EXPECT_EQ(backend->Count(Kind::Play), 3);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipFromItsStartAndStopEndsIt) {
    source->clip = song;
    source->Play();
    scene.Tick(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    source->Play();
    // The old voice goes, a new one starts from the beginning, and the clock with it.
    ASSERT_EQ(backend->Calls().size(), 3u);
    EXPECT_EQ(backend->Calls()[1].kind, Kind::Stop);
    EXPECT_EQ(backend->Calls()[1].voice, backend->Calls()[0].voice);
    EXPECT_EQ(backend->Calls()[2].kind, Kind::Play);
    // Tick lengths are binary fractions, so the sums are exact. Had the clock not restarted, 0.25
    // + 0.25 would already have reached the end of the clip here.
    scene.Tick(0.25f);
    scene.Tick(0.125f);
    EXPECT_TRUE(source->IsPlaying()) << "0.375 s into a 0.5 s clip";
    scene.Tick(0.25f);
    EXPECT_FALSE(source->IsPlaying()) << "ran out";

    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(backend->OpenVoices().empty());
    source->Stop();  // nothing to stop: no call
    // One Stop belongs to the restart, one to the voice that ran out, and one to the explicit Stop
    // just above; the repeated Stop adds none.
    EXPECT_EQ(backend->Count(Kind::Stop), 3);
}

TEST_F(AudioSourceTest, LoopFlagReachesTheBackend) {
    source->clip = song;
    source->loop = true;
    source->Play();
    EXPECT_TRUE(backend->Calls().back().loop);
    scene.Tick(0.25f);
    scene.Tick(0.5f);
    EXPECT_TRUE(source->IsPlaying()) << "looping past its length";

    source->SetLoop(false);
    EXPECT_EQ(backend->Calls().back().kind, Kind::SetLoop);
    EXPECT_FALSE(backend->Calls().back().loop);
    // 0.75 s in: a quarter of the pass is left.
    scene.Tick(0.125f);
    EXPECT_TRUE(source->IsPlaying());
    // 0.125 + 0.25 = 0.375 s have passed since looping was switched off, more than the 0.25 s left
    // of that pass.
    scene.Tick(0.25f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetVolume(0.25f);
    EXPECT_EQ(backend->Calls().back().kind, Kind::SetLoop) << "no voice playing: nothing to tell";
    source->Play();
    // Volume is clamped before it reaches the backend: 2.0 arrives as 1.0.
    source->SetVolume(2.0f);
    EXPECT_EQ(backend->Calls().back().kind, Kind::SetVolume);
    EXPECT_FLOAT_EQ(backend->Calls().back().volume, 1.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    GameObject* jukebox = scene.CreateObject("JukeBox");
    // Hidden before the component is added, so the source is first enabled after its clip has been
    // set. On an active object it would be enabled inside AddComponent, with no clip to play.
    jukebox->SetActive(false);
    auto* s = jukebox->AddComponent<AudioSource>();
    s->clip = song;
    EXPECT_EQ(backend->Count(Kind::Play), 0);
    jukebox->SetActive(true);
    EXPECT_EQ(backend->Count(Kind::Play), 1);
    EXPECT_TRUE(s->IsPlaying());
    jukebox->SetActive(false);
    EXPECT_EQ(backend->Count(Kind::Stop), 1);
    EXPECT_FALSE(s->IsPlaying());
}

TEST(AudioSilentTest, NoBackendIsSilenceAndNothingFails) {
    Scene scene;
    ASSERT_EQ(scene.Platform().audio, nullptr);
    auto* clip = scene.Assets().Create<AudioClip>("c");
    auto* s = scene.CreateObject("s")->AddComponent<AudioSource>();
    s->clip = clip;
    s->PlayOneShot(clip);
    s->Play();
    EXPECT_TRUE(s->IsPlaying()) << "the clock still runs without a device";
    s->SetLoop(true);
    s->SetVolume(0.5f);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    scene.Tick(1.0f / 64);
}

}  // namespace
