#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace e2e {

// One run of the built game as a program, headless.
struct GameRun {
    int exitStatus = -1;
    std::string out;  // the summary
    std::string err;  // warnings and errors
    // The summary's "name: value" lines.
    std::map<std::string, std::string> summary;

    std::string Line(const std::string& name) const;
    int Number(const std::string& name) const;
    // Every summary line but the wall time, which differs between any two runs.
    std::map<std::string, std::string> WithoutWallTime() const;
};

// BURGER_EXE run with `args` (shell words, as typed), stdout and stderr together.
struct ProgramRun {
    int status = -1;
    std::string output;
};
ProgramRun RunProgram(const std::string& args);

// Runs BURGER_EXE --headless with the arguments (and these environment settings on top
// of the test's own) and waits for it.
GameRun RunGame(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {});

// A restaurant grown in `dir`: a fresh game the autopilot plays for twenty minutes of
// game time (seed 3, from noon), saved there.
GameRun GrowRestaurant(const fixture::TempFolder& dir);

// BURGER_EXE with the arguments, running in the background: headless (an argument of
// --screenshot makes it a screenshot run), or in a window on SDL's offscreen driver.
// Killed on destruction if still running.
class StartedGame {
public:
    enum class Mode { Headless, Window };
    explicit StartedGame(const std::vector<std::string>& args, Mode mode = Mode::Headless);
    ~StartedGame();
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    void Signal(int signo);
    // Waits for it to end; a run killed by a signal has exitStatus 128 + the signal.
    GameRun Wait();

private:
    int pid_ = -1;
    fixture::TempFolder scratch_;
};

// Polls `condition` every 20 ms until it holds or `seconds` of wall time pass.
bool WaitFor(const std::function<bool()>& condition, double seconds);

// The preference store as the game wrote it: key to {"t": kind, "v": value}.
nlohmann::json ReadSave(const std::filesystem::path& dir);
void WriteSave(const std::filesystem::path& dir, const nlohmann::json& save);

// The number of purchase spots in the default restaurant's chain.
int DefaultChainLength();

}  // namespace e2e
