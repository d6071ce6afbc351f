/*
 * Runs the built game as a separate process and turns what it printed into a GameRun or
 * ProgramRun. Runs that are waited for go through a shell command line and popen, while
 * StartedGame forks and execs the program directly and sends its output to files in a scratch
 * folder. RunGame and StartedGame::Wait end in the same parse of stdout into the summary map. The
 * remaining helpers poll a condition, read and write save files and measure the default
 * restaurant, recording problems as gtest failures.
 */
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <fstream>
#include <sstream>

#include "game/state/StoreManager.h"
#include "tests/support/ShippedRestaurant.h"

namespace e2e {

namespace {

// Nothing is special to the shell inside single quotes except the quote itself, so that one is
// written as close, escaped quote, reopen: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

// Splits at the first ": " only, so "a: b: c" gives name "a" and value "b: c". Lines without the
// separator are skipped, and a repeated name keeps its last value.
void ParseSummary(GameRun& run) {
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos) run.summary[line.substr(0, colon)] = line.substr(colon + 2);
    }
}

// The shell command's exit status and what it wrote to its stdout.
std::pair<int, std::string> RunCommand(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot start " << command;
        return {-1, out};
    }
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    // The pipe has been read to its end by now, so the child cannot be stuck on a full pipe while
    // pclose waits for it. A shell that did not exit normally is reported as -1.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace

std::string GameRun::Line(const std::string& name) const {
    auto it = summary.find(name);
    return it == summary.end() ? std::string() : it->second;
}

// A missing or empty value records a failure and gives -1. std::stoi reads leading digits ("12 x"
// gives 12) and throws when the value does not start with a number.
int GameRun::Number(const std::string& name) const {
    const std::string v = Line(name);
    EXPECT_FALSE(v.empty()) << "no summary line \"" << name << "\" in:\n" << out;
    return v.empty() ? -1 : std::stoi(v);
}

std::map<std::string, std::string> GameRun::WithoutWallTime() const {
    std::map<std::string, std::string> lines = summary;
    lines.erase("wall time");
    return lines;
}

// The arguments go in unquoted so that the shell splits them into words; quotes inside `args`
// therefore work as they do at a prompt.
ProgramRun RunProgram(const std::string& args) {
    auto [status, output] = RunCommand(Quote(BURGER_EXE) + " " + args + " 2>&1");
    return {status, std::move(output)};
}

// The settings are written as NAME='value' before the program, which limits them to this one
// command. Names are not quoted, so they must be plain shell variable names. Stderr goes to a file
// to keep warnings out of the text that is parsed as the summary.
GameRun RunGame(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
    fixture::TempFolder scratch;
    const std::filesystem::path errFile = scratch / "stderr.txt";
    std::string command;
    for (const auto& [name, value] : env) command += name + "=" + Quote(value) + " ";
    command += Quote(BURGER_EXE) + " --headless";
    for (const std::string& a : args) command += " " + Quote(a);
    command += " 2>" + Quote(errFile.string());

    GameRun run;
    std::tie(run.exitStatus, run.out) = RunCommand(command);
    run.err = fixture::ReadFile(errFile);
    ParseSummary(run);
    return run;
}

StartedGame::StartedGame(const std::vector<std::string>& args, Mode mode) {
    std::vector<std::string> argv = {BURGER_EXE};
    if (mode == Mode::Headless) argv.push_back("--headless");
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string out = (scratch_ / "stdout.txt").string(), err = (scratch_ / "stderr.txt").string();
    pid_ = fork();
    if (pid_ < 0) {
        ADD_FAILURE() << "cannot fork";
        return;
    }
    // In the child: cargs points into argv's strings and needs the closing null for execv, which
    // returns only if it failed. _exit leaves without running the exit handlers inherited from the
    // test process.
    if (pid_ == 0) {
        std::vector<char*> cargs;
        for (std::string& a : argv) cargs.push_back(a.data());
        cargs.push_back(nullptr);
        if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(127);
        if (mode == Mode::Window) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        execv(cargs[0], cargs.data());
        _exit(127);
    }
}

// The pid is positive only while a child has not been waited for. SIGKILL cannot be caught, and
// waitpid then reaps the child before scratch_ is destroyed.
StartedGame::~StartedGame() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void StartedGame::Signal(int signo) {
    if (pid_ > 0) kill(pid_, signo);
}

GameRun StartedGame::Wait() {
    GameRun run;
    if (pid_ <= 0) return run;
    int status = 0;
    waitpid(pid_, &status, 0);
    // Once reaped, the pid may be given to another process, so it is forgotten here. Later calls
    // to Signal do nothing, and a second Wait returns an empty run with status -1.
    pid_ = -1;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    run.out = fixture::ReadFile(scratch_ / "stdout.txt");
    run.err = fixture::ReadFile(scratch_ / "stderr.txt");
    ParseSummary(run);
    return run;
}

// The condition is tested before the deadline, so it gets at least one try even with 0 seconds.
// The steady clock ignores changes to the system time.
bool WaitFor(const std::function<bool()>& condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

GameRun GrowRestaurant(const fixture::TempFolder& dir) {
    return RunGame({"--autoplay", "--fresh", "--minutes", "20", "--seed", "3", "--save-dir", dir.str(), "--clock", "2027-01-01T12:00"});
}

// Parsing runs with exceptions off. Text that is not JSON records a failure showing its first 400
// characters and gives an empty object, so the caller still gets something it can look keys up in.
nlohmann::json ReadSave(const std::filesystem::path& dir) {
    const std::string text = fixture::ReadFile(dir / "save.json");
    nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
    EXPECT_FALSE(save.is_discarded()) << (dir / "save.json") << " is not JSON:\n" << text.substr(0, 400);
    return save.is_discarded() ? nlohmann::json::object() : save;
}

void WriteSave(const std::filesystem::path& dir, const nlohmann::json& save) { fixture::WriteFile(dir / "save.json", save.dump(2)); }

// Gives 0, with a failure recorded, when the scene holds no StoreManager.
int DefaultChainLength() {
    fixture::ShippedRestaurant shipped;
    EXPECT_TRUE(shipped.Open());
    const StoreManager* store = shipped.scene->FindObjectOfType<StoreManager>(true);
    EXPECT_NE(store, nullptr) << "the default restaurant has no registry";
    return store ? static_cast<int>(store->BuyObjects.size()) : 0;
}

}  // namespace e2e
