#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"

// One run of the game: the device (save file, clock, language) and the loaded scene.
// Shared by the window and the headless runner so both start the game the same way.
class GameSession {
public:
    // Sets up the platform and loads the scene. On failure returns the message for the
    // user; the caller exits with status 2.
    std::optional<std::string> Open(const AppOptions& options, bool headlessClock);
    // The game saves its keys on pause and quit; writing them to disk is ours.
    void Pause();
    void Resume();
    void Quit();
    bool WriteSave();

    engine::Platform& Platform() { return platform_; }
    engine::Scene& scene() { return *scene_; }
    const std::string& ScenePath() const { return scenePath_; }

private:
    engine::Platform platform_;
    std::unique_ptr<engine::Scene> scene_;
    std::string scenePath_;
    bool quit_ = false;
};

// The default restaurant scene shipped with the game.
std::string DefaultScenePath();
