// How a run ends when it does not end by itself: signals, a save folder in use, a save
// file that cannot be written, a kill that gives no warning.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include "app/GameSession.h"
#include "tests/support/GameRun.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The money a saved game holds.
int SavedCoins(const fs::path& dir) {
    const nlohmann::json save = ReadSave(dir);
    return save.contains("money") ? save["money"]["v"].get<int>() : -1;
}

// Seconds since the file was last replaced.
double AgeOf(const fs::path& file) {
    return std::chrono::duration<double>(fs::file_time_type::clock::now() - fs::last_write_time(file)).count();
}

std::vector<std::string> LongAutoplay(const fixture::TempFolder& dir) {
    return {"--autoplay", "--minutes", "600", "--seed", "4", "--clock", "2026-05-01T09:00", "--save-dir", dir.str()};
}

TEST(ShutdownTest, EachQuitSignalEndsAHeadlessRunWithItsSavedSummary) {
    for (int signo : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signo));
        fixture::TempFolder dir;
        StartedGame game(LongAutoplay(dir));
        // Some progress first: the first periodic write, and the tutorial with it.
        ASSERT_TRUE(WaitFor([&] { return fs::exists(dir.Path() / "save.json") && SavedCoins(dir.Path()) > 0; }, 60));
        game.Signal(signo);
        const GameRun run = game.Wait();
        EXPECT_EQ(run.exitStatus, 128 + signo) << run.err;
        ASSERT_FALSE(run.Line("coins").empty()) << "the summary is printed: " << run.out << run.err;
        EXPECT_LT(std::stod(run.Line("game time")), 600.0 * 60) << "stopped early";
        // The last frame played is what the file holds, and what the next run resumes.
        EXPECT_EQ(SavedCoins(dir.Path()), run.Number("coins"));
        const GameRun resumed = RunGame({"--frames", "1", "--save-dir", dir.str(), "--clock", "2026-05-01T10:00"});
        ASSERT_EQ(resumed.exitStatus, 0) << resumed.err;
        EXPECT_EQ(resumed.Line("tutorial finished"), "yes");
        EXPECT_EQ(resumed.Line("spots bought"), run.Line("spots bought"));
    }
}

TEST(ShutdownTest, AScreenshotRunEndsOnSigtermAndSaves) {
    fixture::TempFolder dir;
    StartedGame game({"--screenshot", (dir.Path() / "shot.png").string(), "--frames", "1000000", "--autoplay", "--seed",
                      "4", "--save-dir", dir.str()});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir.Path() / "save.json"); }, 60));
    game.Signal(SIGTERM);
    const GameRun run = game.Wait();
    EXPECT_EQ(run.exitStatus, 128 + SIGTERM) << run.err;
    // Written on the way out, or unchanged since a write of the last few seconds.
    EXPECT_LT(AgeOf(dir.Path() / "save.json"), GameSession::kWriteInterval);
    EXPECT_TRUE(ReadSave(dir.Path()).contains("LOAD"));
}

TEST(ShutdownTest, TheWindowClosesOnSigtermAndSaves) {
    fixture::TempFolder dir;
    StartedGame game({"--autoplay", "--seed", "4", "--save-dir", dir.str()}, StartedGame::Mode::Window);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir.Path() / "save.json"); }, 60));
    game.Signal(SIGTERM);
    const GameRun run = game.Wait();
    EXPECT_EQ(run.exitStatus, 128 + SIGTERM) << run.err;
    // Written on the way out, or unchanged since a write of the last few seconds.
    EXPECT_LT(AgeOf(dir.Path() / "save.json"), GameSession::kWriteInterval);
}

TEST(ShutdownTest, AKilledRunLosesNoMoreThanAFewSecondsOfPlay) {
    fixture::TempFolder dir;
    StartedGame game(LongAutoplay(dir));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir.Path() / "save.json"); }, 60));
    // Long enough for several periodic writes; SIGKILL leaves no chance to save.
    std::this_thread::sleep_for(std::chrono::seconds(12));
    const double age = AgeOf(dir.Path() / "save.json");
    game.Signal(SIGKILL);
    game.Wait();
    EXPECT_LT(age, 7.0) << "the file is written every few seconds while the game runs";
    const GameRun resumed = RunGame({"--frames", "1", "--save-dir", dir.str()});
    EXPECT_EQ(resumed.exitStatus, 0) << "a killed game leaves the folder free: " << resumed.err;
}

TEST(ShutdownTest, ASecondGameOnAFolderInUseIsRefusedAndTheFirstKeepsItsProgress) {
    fixture::TempFolder dir;
    StartedGame first(LongAutoplay(dir));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir.Path() / "save.json"); }, 60));
    const GameRun second = RunGame({"--frames", "60", "--fresh", "--save-dir", dir.str()});
    EXPECT_EQ(second.exitStatus, 2);
    EXPECT_NE(second.err.find("in use by another burger-idle game"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find(dir.str()), std::string::npos) << second.err;

    first.Signal(SIGTERM);
    const GameRun run = first.Wait();
    ASSERT_EQ(run.exitStatus, 128 + SIGTERM) << run.err;
    EXPECT_EQ(SavedCoins(dir.Path()), run.Number("coins")) << "the refused game wrote nothing";
}

TEST(ShutdownTest, AFinalWriteThatFailsIsAnErrorNamingTheFile) {
    fixture::TempFolder dir;
    fs::create_directory(dir.Path() / "save.json");  // nothing can replace a folder
    const GameRun run = RunGame({"--frames", "60", "--save-dir", dir.str()});
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_NE(run.err.find("could not be saved to " + (dir.Path() / "save.json").string()), std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_directory(dir.Path() / "save.json")) << "left as it was";
}

}  // namespace
}  // namespace e2e
