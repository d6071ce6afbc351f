/*
 * Runs the desktop window loop without a display and checks how it shares work with the scene it
 * is given. The fixture picks SDL drivers through environment variables, so a test that wants
 * another driver must set it before calling RunWindow, which blocks until the frame limit, a step
 * returning false or a failed start. Lambdas in the options record what happens during the loop;
 * the return code, frame count, captured log and scene state are checked afterwards.
 */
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

// Records application callbacks in call order, so an empty list proves that neither a pause, a
// resume nor a quit reached the scene.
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
    // gtest builds a new fixture for each test, so these are in place before the body runs and one
    // test's Set does not carry over to the next fixture.
    fixture::ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    fixture::ScopedEnv audio{"SDL_AUDIODRIVER", nullptr};
};

// The app's step plays every frame: the window ticks nothing itself and raises no pause
// or quit of its own, so the game's session is the one owner of them.
TEST_F(RunWindowTest, EveryFrameIsPlayedByTheAppsStepAndTheWindowRaisesNothing) {
    audio.Set("dummy");
    engine::Scene scene;
    desktoptest::BuildFixture(scene);
    auto* life = scene.CreateObject("Life")->AddComponent<Lifecycle>();
    std::vector<float> steps;
    bool audioWasInstalled = true;
    desktop::WindowOptions opts;
    opts.maxFrames = 3;
    opts.step = [&](engine::Scene& s, float dt) {
        steps.push_back(dt);
        // The flag is only ever ANDed, so one frame without the mixer backend leaves it false for
        // good. A null audio pointer casts to null and counts as missing.
        audioWasInstalled = audioWasInstalled && dynamic_cast<desktop::MixerAudioBackend*>(s.Platform().audio.get());
        s.Tick(dt);
        return true;
    };
    EXPECT_EQ(desktop::RunWindow(scene, opts), 0);

    // Also guards the checks below: with no steps the loop would be empty and audioWasInstalled
    // would still hold its initial true.
    ASSERT_EQ(steps.size(), 3u);
    for (float dt : steps) {
        EXPECT_GE(dt, 0.0f);
        EXPECT_LE(dt, 0.1f);
    }
    EXPECT_TRUE(audioWasInstalled);
    EXPECT_EQ(scene.Platform().audio, nullptr) << "the window's device leaves with it";
    // A tick by the window on top of the step's own would give 6 here.
    EXPECT_EQ(scene.Time().FrameCount(), 3) << "ticked by the step alone";
    EXPECT_TRUE(life->calls.empty());
}

TEST_F(RunWindowTest, FocusChangesAreReportedAsTheyComeAndRaiseNothing) {
    engine::Scene scene;
    auto* life = scene.CreateObject("Life")->AddComponent<Lifecycle>();
    std::vector<std::string> reports;
    int frame = 0;
    desktop::WindowOptions opts;
    opts.audio = false;
    opts.maxFrames = 4;
    opts.onFocusLost = [&] { reports.push_back("lost"); };
    opts.onFocusGained = [&] { reports.push_back("gained"); };
    opts.step = [&](engine::Scene& s, float dt) {
        // Read at the start of the next frame, as the window system would deliver them.
        static const Uint8 kEvents[] = {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
                                        SDL_WINDOWEVENT_FOCUS_GAINED};
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        // The table has one entry per frame, so raising maxFrames above 4 needs more entries or
        // this reads past its end.
        e.window.event = kEvents[frame++];
        // SDL copies the event into its queue, so the local may go out of scope.
        SDL_PushEvent(&e);
        s.Tick(dt);
        return true;
    };
    EXPECT_EQ(desktop::RunWindow(scene, opts), 0);
    // The last event is pushed in the last frame and never read.
    EXPECT_EQ(reports, (std::vector<std::string>{"gained", "lost", "gained"}));
    EXPECT_TRUE(life->calls.empty());
}

TEST_F(RunWindowTest, BrokenAudioDeviceNeverStopsTheGame) {
    audio.Set("no-such-driver");
    engine::LogCapture log;
    engine::Scene scene;
    desktoptest::BuildFixture(scene);
    desktop::WindowOptions opts;
    opts.maxFrames = 4;
    // No step is set here, so the four frames counted below come from the window's default of
    // ticking the scene itself.
    EXPECT_EQ(desktop::RunWindow(scene, opts), 0);
    EXPECT_EQ(scene.Time().FrameCount(), 4);
    EXPECT_TRUE(log.Contains("[Audio]", engine::LogLevel::Warning));
}

TEST_F(RunWindowTest, AStepThatSaysStopClosesTheWindow) {
    engine::Scene scene;
    int calls = 0;
    desktop::WindowOptions opts;
    opts.audio = false;
    opts.step = [&](engine::Scene& s, float dt) {
        // The first call ticks and returns true; the second returns false before Tick. That gives
        // two calls but a frame count of 1. No maxFrames is set, so this return value is what ends
        // the loop.
        if (++calls >= 2) return false;
        s.Tick(dt);
        return true;
    };
    EXPECT_EQ(desktop::RunWindow(scene, opts), 0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scene.Time().FrameCount(), 1);
    EXPECT_EQ(scene.System<engine::RenderSystem>().Hook(), nullptr) << "the renderer leaves the scene with the window";
}

TEST_F(RunWindowTest, NoVideoIsAnErrorNotACrash) {
    video.Set("no-such-video");
    engine::LogCapture log;
    engine::Scene scene;
    desktop::WindowOptions opts;
    opts.audio = false;
    // A failed video start is reported by the return code 1 and an error in the log, and the scene
    // is left unticked.
    EXPECT_EQ(desktop::RunWindow(scene, opts), 1);
    EXPECT_TRUE(log.Contains("[Desktop]", engine::LogLevel::Error));
    EXPECT_EQ(scene.Time().FrameCount(), 0);
}

}  // namespace
