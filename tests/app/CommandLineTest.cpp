/*
 * Runs the game program with various command lines and checks its exit status and output: 0 for a
 * run that works, 2 with a telling message for a user error. The frame count of a headless run is
 * tested directly through HeadlessFrames, since its largest values could not be played out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "app/HeadlessRunner.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::RunProgram;

std::string Data(const char* name) { return std::string(BURGER_TEST_DATA_DIR) + "/app/" + name; }

class CommandLineTest : public ::testing::Test {
protected:
    // Passed to runs so that they save in the temporary folder. saveDir is built from folder and
    // so must stay declared after it.
    std::string SaveDirArg() const { return "--save-dir " + saveDir.string(); }
    fixture::TempFolder folder;
    // Not made yet: the game makes it on first use.
    std::filesystem::path saveDir = folder / "save";
};

TEST_F(CommandLineTest, VersionPrintsAndExitsZero) {
    const e2e::ProgramRun r = RunProgram("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("burger-idle"), std::string::npos);
}

TEST_F(CommandLineTest, HeadlessRunOfASceneExitsZero) {
    const e2e::ProgramRun r = RunProgram("--headless --frames 30 --seed 1 --scene " + Data("tiny.json") + " " + SaveDirArg());
    EXPECT_EQ(r.status, 0) << r.output;
    // 30 frames of 1/60 s make the half second expected here.
    EXPECT_NE(r.output.find("game time: 0.5 s"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(saveDir)) << "the save folder is made on first use";
}

// The expected text is a fragment searched for in the output, enough to show that the message
// names the option, file or component at fault.
TEST_F(CommandLineTest, UserErrorsExitTwoWithAMessage) {
    struct Case {
        std::string args;
        std::string expected;
    } cases[] = {
        {"--headless --frames 1 --scene " + Data("broken.json"), "NoSuchComponent"},
        {"--headless --frames 1 --scene " + Data("missing.json"), "missing.json"},
        {"--no-such-option", "no-such-option"},
        {"--headless --frames -3", "frames"},
        {"--headless --minutes -1", "--minutes: must be a number, 0 or more; got -1"},
        {"--headless --minutes nan", "--minutes: must be a number, 0 or more; got nan"},
        {"--headless --minutes inf", "--minutes: must be a number, 0 or more; got inf"},
        {"--headless --minutes 2x", "minutes"},
        {"--headless --frames 1 --clock tomorrow --scene " + Data("tiny.json"), "--clock"},
        {"--headless --frames 1 --lang fr", "lang"},
        {"--headless --frames 1 --save-dir /proc/burger --scene " + Data("tiny.json"), "save folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // A case that brings its own --save-dir keeps it; the others get the fixture's folder.
        const e2e::ProgramRun r = RunProgram(c.args + (c.args.find("--save-dir") == std::string::npos ? " " + SaveDirArg() : ""));
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
    }
}

// Minutes become frames of 1/60 s; a count too large for frames plays until stopped
// rather than wrapping round to a run that ends at once.
TEST(HeadlessFramesTest, MinutesBecomeFramesAndHugeCountsPlayOn) {
    // One minute is 3600 frames, so 0.5 / 3600 minutes is half a frame and rounds up to 1. With
    // neither option set the run lasts five minutes, 18000 frames. The last case comes to about
    // 9.3e18 frames, just above the long long limit of about 9.22e18, and must give that limit.
    struct Case {
        const char* name;
        std::optional<long long> frames;
        std::optional<double> minutes;
        long long expected;
    } cases[] = {
        {"neither", std::nullopt, std::nullopt, 5 * 60 * 60},
        {"frames", 90, std::nullopt, 90},
        {"one minute", std::nullopt, 1.0, 3600},
        {"a part of a frame rounds", std::nullopt, 0.5 / 3600.0, 1},
        {"no minutes", std::nullopt, 0.0, 0},
        {"more than frames can count", std::nullopt, 1e308, std::numeric_limits<long long>::max()},
        {"just too many", std::nullopt, 9.3e18 / 3600.0, std::numeric_limits<long long>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppOptions o;
        o.frames = c.frames;
        o.minutes = c.minutes;
        EXPECT_EQ(HeadlessFrames(o), c.expected);
    }
}

}  // namespace
