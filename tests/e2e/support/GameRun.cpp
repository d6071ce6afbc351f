/*
 * Runs the built game as a separate process and hands back its exit status, its output and a
 * parsed summary. There are two ways in: RunGame goes through a shell and blocks until the game
 * ends, while StartedGame forks and executes the game directly, so a test can signal it before
 * Wait collects the result. Both end in ParseSummary, which fills the map that Line and Number
 * read. The remaining helpers poll for a condition, manage temporary folders and read or write the
 * save.
 */
#include "tests/e2e/support/GameRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <fstream>
#include <sstream>

#include "app/GameSession.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/scene_data/SceneLoader.h"
#include "game/state/StoreManager.h"

namespace e2e {

namespace {

// Inside single quotes the shell takes every character literally except the quote itself, so each
// one closes the string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

// Splits at the first ": ", so "coins: 120" is stored as "coins" to "120" and a value may itself
// hold a colon. Lines without the separator are skipped, and a repeated name keeps its last value.
void ParseSummary(GameRun& run) {
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos) run.summary[line.substr(0, colon)] = line.substr(colon + 2);
    }
}

std::filesystem::path MakeScratch() {
    // mkdtemp overwrites the X characters in place, so it needs this writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "burger-run-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) return made;
    ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
    return {};
}

}  // namespace

std::string GameRun::Line(const std::string& name) const {
    auto it = summary.find(name);
    return it == summary.end() ? std::string() : it->second;
}

int GameRun::Number(const std::string& name) const {
    const std::string v = Line(name);
    EXPECT_FALSE(v.empty()) << "no summary line \"" << name << "\" in:\n" << out;
    // EXPECT does not stop the test, so an empty value must be caught here, before std::stoi
    // throws on it.
    return v.empty() ? -1 : std::stoi(v);
}

std::map<std::string, std::string> GameRun::WithoutWallTime() const {
    std::map<std::string, std::string> lines = summary;
    lines.erase("wall time");
    return lines;
}

GameRun RunGame(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
    TempDir scratch;
    const std::filesystem::path errFile = scratch.path() / "stderr.txt";
    std::string command;
    for (const auto& [name, value] : env) command += name + "=" + Quote(value) + " ";
    command += Quote(BURGER_EXE) + " --headless";
    for (const std::string& a : args) command += " " + Quote(a);
    // popen's pipe carries only standard output, so errors go to a file, read once the process has
    // ended and before scratch is removed.
    command += " 2>" + Quote(errFile.string());

    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot start " << command;
        return run;
    }
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
    const int status = pclose(pipe);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadFile(errFile);
    ParseSummary(run);
    return run;
}

StartedGame::StartedGame(const std::vector<std::string>& args, Mode mode) : scratch_(MakeScratch()) {
    std::vector<std::string> argv = {BURGER_EXE};
    if (mode == Mode::Headless) argv.push_back("--headless");
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string out = (scratch_ / "stdout.txt").string(), err = (scratch_ / "stderr.txt").string();
    pid_ = fork();
    if (pid_ < 0) {
        ADD_FAILURE() << "cannot fork";
        return;
    }
    if (pid_ == 0) {
        std::vector<char*> cargs;
        // These pointers refer into argv's strings, which must stay unchanged until execv; the
        // list has to end in a null pointer.
        for (std::string& a : argv) cargs.push_back(a.data());
        cargs.push_back(nullptr);
        if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(127);
        if (mode == Mode::Window) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        execv(cargs[0], cargs.data());
        // Reached only if execv fails. _exit ends the child without running the test program's
        // exit handlers or flushing its copied buffers.
        _exit(127);
    }
}

StartedGame::~StartedGame() {
    // The guard matters because kill with -1 would signal every process it may. Waiting after the
    // kill reaps the child before its output folder is deleted.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
}

void StartedGame::Signal(int signo) {
    if (pid_ > 0) kill(pid_, signo);
}

GameRun StartedGame::Wait() {
    GameRun run;
    if (pid_ <= 0) return run;
    int status = 0;
    waitpid(pid_, &status, 0);
    // Marks the child as reaped, so neither Signal nor the destructor can hit a reused process id,
    // and a second Wait returns an empty run with status -1.
    pid_ = -1;
    // Death by signal is reported as a shell would: SIGKILL, number 9, gives 137.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    run.out = ReadFile(scratch_ / "stdout.txt");
    run.err = ReadFile(scratch_ / "stderr.txt");
    ParseSummary(run);
    return run;
}

bool WaitFor(const std::function<bool()>& condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so it gets at least one try even with zero
    // seconds.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

GameRun GrowRestaurant(const TempDir& dir) {
    return RunGame({"--autoplay", "--fresh", "--minutes", "20", "--seed", "3", "--save-dir", dir.str(), "--clock", "2027-01-01T12:00"});
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "burger-e2e-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
    else ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

nlohmann::json ReadSave(const std::filesystem::path& dir) {
    const std::string text = ReadFile(dir / "save.json");
    // The false argument turns off parse exceptions: a missing or broken file yields a discarded
    // value, reported as a test failure and returned as an empty object.
    nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
    EXPECT_FALSE(save.is_discarded()) << (dir / "save.json") << " is not JSON:\n" << text.substr(0, 400);
    return save.is_discarded() ? nlohmann::json::object() : save;
}

void WriteSave(const std::filesystem::path& dir, const nlohmann::json& save) {
    std::ofstream out(dir / "save.json", std::ios::binary | std::ios::trunc);
    out << save.dump(2);
}

int DefaultChainLength() {
    engine::Platform platform;
    engine::Scene scene(&platform, 1);
    const engine::SceneLoadResult loaded = engine::SceneLoader(scene).LoadFile(DefaultScenePath());
    EXPECT_TRUE(loaded) << loaded.message;
    const StoreManager* store = scene.FindObjectOfType<StoreManager>(true);
    EXPECT_NE(store, nullptr) << "the default restaurant has no registry";
    return store ? static_cast<int>(store->BuyObjects.size()) : 0;
}

}  // namespace e2e
