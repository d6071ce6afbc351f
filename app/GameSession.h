#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/prefs/SaveFolderLock.h"

// One run of the game: the device (save file, clock, language) and the loaded scene.
// Shared by the window and the headless runner so both start the game the same way.
//
// The save file is written only here, between frames: at the end of a frame in which
// the game asked for it, every WriteInterval seconds of wall time while there are
// unwritten changes, on pause and on quit. Every write first lets the game put its key
// set into the store, so whatever a frame spent and granted reaches the disk together.
class GameSession {
public:
    static constexpr double kWriteInterval = 5.0;

    // Takes the save folder's lock, sets up the platform and loads the scene. On failure
    // returns the message for the user; the caller exits with status 2.
    std::optional<std::string> Open(const AppOptions& options, bool headlessClock);
    // After each frame, with the wall time the frame took.
    void FrameDone(double wallSeconds);
    // The game saves its keys on pause and quit; writing them to disk is ours.
    void Pause();
    void Resume();
    // Raises quit once (unless the window raised it already) and writes the file; false
    // when the write failed.
    bool Quit(bool raise = true);
    bool WriteSave();
    // Quits and turns the run's status into the process's: a final write that failed
    // is reported, naming the file, and ends the run with status 1.
    int Finish(int status);
    // Seconds of wall time between periodic writes; 0 writes after every frame.
    void SetWriteInterval(double seconds) { writeInterval_ = seconds; }

    engine::Platform& Platform() { return platform_; }
    engine::Scene& scene() { return *scene_; }
    const std::string& ScenePath() const { return scenePath_; }

private:
    engine::SaveFolderLock lock_;
    engine::Platform platform_;
    std::unique_ptr<engine::Scene> scene_;
    std::string scenePath_;
    bool quit_ = false;
    bool quitWriteOk_ = true;
    double sinceWrite_ = 0.0;
    double writeInterval_ = kWriteInterval;
};

// The default restaurant scene shipped with the game.
std::string DefaultScenePath();
