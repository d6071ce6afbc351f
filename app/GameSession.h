#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/prefs/SaveFolderLock.h"

class Autopilot;

// One run of the game: the device (save file, clock, language), the loaded scene and,
// in an --autoplay run, the autopilot. The window, the headless runner, the screenshot,
// the benchmarks and the tests that play the game all open one and play it frame by
// frame through Step, so a frame is the same everywhere.
//
// The session alone raises pause, resume and quit on the scene and writes the save file,
// always between frames: after a frame in which the game asked for it, every
// WriteInterval seconds of wall time while there are unwritten changes, on focus loss
// and on quit. Every write first lets the game put its key set into the store, so
// whatever a frame spent and granted reaches the disk together.
class GameSession {
public:
    static constexpr double kWriteInterval = 5.0;

    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Takes the save folder's lock, sets up the platform and loads the scene. On failure
    // returns the message for the user; the caller exits with status 2.
    std::optional<std::string> Open(const AppOptions& options, bool headlessClock);

    // One frame: the device clock moves on by dt (a manual clock; the wall clock keeps
    // its own time), the run's input pushes its touches, routed at this frame's input
    // step, the scene ticks, and then the file is written if the frame or the interval
    // asks for it. False, without playing, once a quit signal asks the run to end.
    bool Step(float dt);

    // What the window reports of its focus: losing it raises pause (once, until it comes
    // back) and writes the file; regaining it after a loss raises resume.
    void FocusLost();
    void FocusGained();

    // Ends the run: raises quit once, writes the file and turns the run's status into
    // the process's. A quit signal gives the status a shell expects for it; a final
    // write that failed is reported, naming the file, and ends the run with status 1.
    int Finish(int status);

    // Seconds of wall time between periodic writes; 0 writes after every frame.
    void SetWriteInterval(double seconds) { writeInterval_ = seconds; }
    // The wall clock that interval is measured on, in seconds; steady time unless a
    // test sets its own.
    void SetWallClock(std::function<double()> now);
    // What pushes a frame's touches before it ticks: the autopilot in an --autoplay run,
    // nothing otherwise; a test or a benchmark may put its own hand here.
    void SetInput(std::function<void()> input) { input_ = std::move(input); }

    engine::Platform& Platform() { return platform_; }
    engine::Scene& scene() { return *scene_; }
    // The autopilot of an --autoplay run, or null.
    Autopilot* Pilot() { return pilot_.get(); }

private:
    bool WriteSave();

    engine::SaveFolderLock lock_;
    engine::Platform platform_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<Autopilot> pilot_;
    std::function<void()> input_;
    std::function<double()> wallClock_;
    double lastStepEnd_ = 0.0;
    bool paused_ = false;
    bool quit_ = false;
    bool quitWriteOk_ = true;
    double sinceWrite_ = 0.0;
    double writeInterval_ = kWriteInterval;
};

// The default restaurant scene shipped with the game.
std::string DefaultScenePath();
