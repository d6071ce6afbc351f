#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "desktop/Desktop.h"
#include "desktop/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "tests/desktop/RenderFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

class Lifecycle : public engine::Component {
    ENGINE_COMPONENT(Lifecycle, engine::Component)
public:
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
};
ENGINE_REGISTER_COMPONENT(Lifecycle)

class RunWindowTest : public ::testing::Test {
protected:
    fixture::ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    fixture::ScopedEnv audio{"SDL_AUDIODRIVER", nullptr};
};

TEST_F(RunWindowTest, RunsFramesThenQuitsAndSaves) {
    audio.Set("dummy");
    engine::Scene scene;
    desktoptest::BuildFixture(scene);
    auto* life = scene.CreateObject("Life")->AddComponent<Lifecycle>();
    std::vector<desktop::SaveReason> saves;
    std::vector<float> steps;
    bool audioWasInstalled = true;
    desktop::WindowOptions opts;
    opts.maxFrames = 3;
    opts.autosaveSeconds = 1e-6f;  // every frame
    opts.onSave = [&](desktop::SaveReason r) { saves.push_back(r); };
    opts.beforeTick = [&](engine::Scene& s, float dt) {
        steps.push_back(dt);
        audioWasInstalled = audioWasInstalled && dynamic_cast<desktop::MixerAudioBackend*>(s.Platform().audio.get());
        return true;
    };
    EXPECT_EQ(desktop::RunWindow(scene, opts), 0);

    ASSERT_EQ(steps.size(), 3u);
    for (float dt : steps) {
        EXPECT_GE(dt, 0.0f);
        EXPECT_LE(dt, 0.1f);
    }
    EXPECT_TRUE(audioWasInstalled);
    EXPECT_EQ(scene.Platform().audio, nullptr) << "the window's device leaves with it";
    EXPECT_EQ(scene.Time().FrameCount(), 3);
    const std::vector<desktop::SaveReason> want = {desktop::SaveReason::Periodic, desktop::SaveReason::Periodic,
                                                   desktop::SaveReason::Periodic, desktop::SaveReason::Close};
    EXPECT_EQ(saves, want);
    EXPECT_EQ(life->calls, std::vector<std::string>{"quit"});
}

TEST_F(RunWindowTest, FocusLossPausesAndSavesAndRegainResumesOnce) {
    engine::Scene scene;
    auto* life = scene.CreateObject("Life")->AddComponent<Lifecycle>();
    std::vector<desktop::SaveReason> saves;
    int frame = 0;
    desktop::WindowOptions opts;
    opts.audio = false;
    opts.maxFrames = 4;
    opts.autosaveSeconds = 0.0f;
    opts.onSave = [&](desktop::SaveReason r) { saves.push_back(r); };
    opts.beforeTick = [&](engine::Scene&, float) {
        // Read at the start of the next frame, as the window system would deliver them.
        static const Uint8 kEvents[] = {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
                                        SDL_WINDOWEVENT_FOCUS_GAINED};
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kEvents[frame++];
        SDL_PushEvent(&e);
        return true;
    };
    EXPECT_EQ(desktop::RunWindow(scene, opts), 0);
    // The first focus is no resume; a second focus in a row resumes nothing more.
    EXPECT_EQ(life->calls, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_EQ(saves, (std::vector<desktop::SaveReason>{desktop::SaveReason::FocusLost, desktop::SaveReason::Close}));
}

TEST_F(RunWindowTest, BrokenAudioDeviceNeverStopsTheGame) {
    audio.Set("no-such-driver");
    engine::LogCapture log;
    engine::Scene scene;
    desktoptest::BuildFixture(scene);
    desktop::WindowOptions opts;
    opts.maxFrames = 4;
    EXPECT_EQ(desktop::RunWindow(scene, opts), 0);
    EXPECT_EQ(scene.Time().FrameCount(), 4);
    EXPECT_TRUE(log.Contains("[Audio]", engine::LogLevel::Warning));
}

TEST_F(RunWindowTest, BeforeTickCanCloseTheWindow) {
    engine::Scene scene;
    int calls = 0;
    bool saved = false;
    desktop::WindowOptions opts;
    opts.audio = false;
    opts.raiseLifecycle = false;
    opts.onSave = [&](desktop::SaveReason r) { saved = r == desktop::SaveReason::Close; };
    opts.beforeTick = [&](engine::Scene&, float) { return ++calls < 2; };
    EXPECT_EQ(desktop::RunWindow(scene, opts), 0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scene.Time().FrameCount(), 1);
    EXPECT_TRUE(saved);
    EXPECT_EQ(scene.System<engine::RenderSystem>().Hook(), nullptr) << "the renderer leaves the scene with the window";
}

TEST_F(RunWindowTest, NoVideoIsAnErrorNotACrash) {
    video.Set("no-such-video");
    engine::LogCapture log;
    engine::Scene scene;
    desktop::WindowOptions opts;
    opts.audio = false;
    EXPECT_EQ(desktop::RunWindow(scene, opts), 1);
    EXPECT_TRUE(log.Contains("[Desktop]", engine::LogLevel::Error));
    EXPECT_EQ(scene.Time().FrameCount(), 0);
}

}  // namespace
