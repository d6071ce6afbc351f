/*
 * Sets up one run of the game and carries it frame by frame. Open must succeed before anything
 * else is called, because it takes the folder lock, fills the platform and creates the scene that
 * the other methods use. Step then moves clock, input and scene in that order and decides whether
 * to write the save. Focus changes and Finish raise their events on the same scene, and every
 * write goes through WriteSave, which restarts the interval.
 */
#include "app/GameSession.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "app/QuitSignals.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/Log.h"
#include "engine/prefs/SaveDirectory.h"
#include "engine/scene_data/SceneLoader.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/time/DateTime.h"

namespace {
constexpr const char* kSaveFileName = "save.json";

std::uint64_t SeedFromDevice() {
    std::random_device rd;
    // Two 32-bit draws make the high and the low half of the seed.
    return (std::uint64_t(rd()) << 32) ^ rd();
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

GameSession::GameSession() : wallClock_(SteadySeconds) {}

GameSession::~GameSession() = default;

std::string DefaultScenePath() { return std::string(BURGER_DATA_DIR) + "/scenes/restaurant.json"; }

std::optional<std::string> GameSession::Open(const AppOptions& o, bool headlessClock) {
    // Save folder and file.
    engine::SaveDirectoryStatus dir =
        o.saveDir.empty() ? engine::SaveDirectory::EnsureDefault() : engine::SaveDirectory::Ensure(o.saveDir);
    // Each failure in Open returns its message at once, leaving the later steps undone; without a
    // scene the session cannot be stepped or finished.
    if (!dir.ok) return "cannot use the save folder: " + dir.error;
    // Before the file is opened: opening tidies the folder, which is the other game's.
    if (std::string error; !lock_.Acquire(dir.path, error)) return error;
    platform_.prefs.Open(dir.path / kSaveFileName);
    if (auto moved = platform_.prefs.MovedAsidePath())
        engine::Log::Warning("[Save] the save file could not be read; it was moved to " + moved->string() +
                             " and a new game starts");
    if (o.fresh) platform_.prefs.DeleteAll();

    // Language.
    if (o.lang == "ko") platform_.system.SetLanguage("ko_KR.UTF-8");
    else if (o.lang == "en") platform_.system.SetLanguage("en_US.UTF-8");
    else platform_.system.SetLanguage(engine::SystemInfo::LanguageFromEnvironment());

    // Ad unit ids belong to the deployment, not the code.
    platform_.adUnits = engine::AdUnitIds::FromEnvironment();
    // One seed feeds both the simulated ads and the scene, so a repeated --seed repeats the draws
    // of both.
    const std::uint64_t seed = o.seed ? *o.seed : SeedFromDevice();
    // The simulated network's fill and latency are a setting too; its draws follow the seed.
    if (auto ads = std::dynamic_pointer_cast<engine::SimulatedAdNetwork>(platform_.ads))
        ads->Configure(engine::SimulatedAdSettings::FromEnvironment(), seed);

    // Device clock: headless runs follow game time so timers measured on the clock
    // behave as in a game of that length, and a given --clock repeats exactly.
    if (!o.clock.empty()) {
        auto local = engine::DeviceClock::ParseClockString(o.clock);
        if (!local) return "--clock: expected YYYY-MM-DDTHH:MM[:SS], got \"" + o.clock + "\"";
        // The offset from UTC depends on the moment (summer time), but only the local time is
        // known here, so its own conversion serves as the approximate moment to look the offset
        // up.
        auto unixGuess = local->ToUnixSeconds();
        if (!unixGuess) return "--clock: not a valid time: \"" + o.clock + "\"";
        auto clock =
            engine::DeviceClock::ManualAtLocal(*local, engine::DeviceClock::SystemLocalOffsetSeconds(*unixGuess));
        if (!clock) return "--clock: not a valid time: \"" + o.clock + "\"";
        platform_.clock = *clock;
    } else if (headlessClock) {
        engine::DeviceClock real = engine::DeviceClock::Real();
        // Starts at the present time but then moves only by the dt that Step passes in.
        platform_.clock = engine::DeviceClock::Manual(real.UtcTicks(), real.LocalOffsetSeconds());
    } else {
        platform_.clock = engine::DeviceClock::Real();
    }

    scene_ = std::make_unique<engine::Scene>(&platform_, seed);
    engine::SceneLoadResult loaded =
        engine::SceneLoader(*scene_).LoadFile(o.scenePath.empty() ? DefaultScenePath() : o.scenePath);
    if (!loaded) return loaded.message;
    if (o.autoplay) {
        pilot_ = std::make_unique<Autopilot>(*scene_);
        // The lambda holds a bare pointer to the autopilot, which pilot_ owns, so replacing pilot_
        // means setting input_ again.
        input_ = [pilot = pilot_.get()] { pilot->Step(); };
    }
    // Taken last, so the time spent loading does not count towards the first write interval.
    lastStepEnd_ = wallClock_();
    return std::nullopt;
}

void GameSession::SetWallClock(std::function<double()> now) {
    wallClock_ = std::move(now);
    // Two clocks need not share a zero, so the start of the measured span is taken again from the
    // new one.
    lastStepEnd_ = wallClock_();
}

bool GameSession::Step(float dt) {
    // A signal ends the run after the frame it arrived in.
    if (quit_signals::Pending()) return false;
    // The clock moves first and the input comes before the tick, so the scene handles this frame's
    // touches at this frame's time.
    platform_.clock.Advance(dt);
    if (input_) input_();
    scene_->Tick(dt);
    const double now = wallClock_();
    // Measured from the end of one step to the end of the next, so time spent between frames
    // counts too. With the default of 5 seconds, a fast headless run may play many frames between
    // two periodic writes.
    sinceWrite_ += now - lastStepEnd_;
    lastStepEnd_ = now;
    if (platform_.prefs.SaveRequested() || sinceWrite_ >= writeInterval_) WriteSave();
    return true;
}

void GameSession::FocusLost() {
    // A second loss in a row raises no second pause, but it still writes the file.
    if (!paused_) scene_->RaisePause(true);
    paused_ = true;
    WriteSave();
}

void GameSession::FocusGained() {
    // A window's first focus is no resume.
    if (paused_) scene_->RaisePause(false);
    paused_ = false;
}

bool GameSession::WriteSave() {
    // Reset before the outcome is known: after a failed write the next periodic try waits a full
    // interval instead of coming on every frame.
    sinceWrite_ = 0.0;
    return platform_.prefs.Save();
}

int GameSession::Finish(int status) {
    // A signal overrides the caller's status: SIGINT, number 2, gives 130.
    if (const int signo = quit_signals::Pending()) status = quit_signals::ExitStatus(signo);
    if (!quit_) {
        quit_ = true;
        // Quit is raised before the write so that what the game changes in response still reaches
        // the file. A repeated Finish does neither again and reuses the first write's outcome.
        scene_->RaiseQuit();
        quitWriteOk_ = WriteSave();
    }
    if (quitWriteOk_) return status;
    std::fprintf(stderr, "burger-idle: the game could not be saved to %s (%s); progress since the last save is lost\n",
                 platform_.prefs.FilePath().c_str(), platform_.prefs.LastFailure().c_str());
    // A lost save outranks both the caller's status and a signal's.
    return 1;
}
