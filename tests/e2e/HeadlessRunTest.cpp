// The headless game as a user runs it: repeatable runs, both languages, a damaged save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/GameRun.h"

namespace e2e {
namespace {

// Also with an ad network that fills only some loads and answers late: its draws follow
// the seed too.
TEST(HeadlessRunTest, TwoRunsWithOneSeedAndClockPrintTheSameSummary) {
    const std::map<std::string, std::string> settings[] = {
        {}, {{"BURGER_AD_FILL_RATE", "0.5"}, {"BURGER_AD_LATENCY", "3"}}};
    for (const auto& env : settings) {
        SCOPED_TRACE(env.empty() ? "default ads" : "half the ads, 3 s late");
        fixture::TempFolder first, second;
        auto play = [&](const fixture::TempFolder& dir) {
            return RunGame({"--autoplay", "--minutes", "8", "--seed", "42", "--clock", "2026-05-01T09:00", "--lang", "ko",
                            "--save-dir", dir.str()},
                           env);
        };
        const GameRun a = play(first);
        const GameRun b = play(second);
        ASSERT_EQ(a.exitStatus, 0) << a.err;
        ASSERT_EQ(b.exitStatus, 0) << b.err;
        EXPECT_EQ(a.WithoutWallTime(), b.WithoutWallTime());
        EXPECT_GT(a.Number("customers served"), 0) << "a run that serves nobody shows little: " << a.out;
        EXPECT_GT(a.Number("ads watched"), 0) << a.out;
        if (!env.empty()) EXPECT_NE(a.err.find("[AdMob] Rewarded load failed"), std::string::npos);
        // Everything the runs kept, down to the last key, is the same too.
        EXPECT_EQ(ReadSave(first.Path()), ReadSave(second.Path()));
    }
}

TEST(HeadlessRunTest, EachLanguagePlaysThroughTheTutorial) {
    const struct {
        const char* lang;
        const char* defaultRecipe;
    } cases[] = {{"ko", "기본 버거"}, {"en", "Default Burger"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        fixture::TempFolder dir;
        const GameRun run = RunGame({"--autoplay", "--minutes", "5", "--seed", "5", "--lang", c.lang, "--save-dir", dir.str()});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.Line("tutorial finished"), "yes") << run.out;
        const nlohmann::json save = ReadSave(dir.Path());
        ASSERT_TRUE(save.contains("Burger_Informations0N"));
        EXPECT_EQ(save["Burger_Informations0N"]["v"], c.defaultRecipe);
    }
}

TEST(HeadlessRunTest, ACorruptedSaveIsKeptAsideAndANewGameStarts) {
    fixture::TempFolder dir;
    const std::string damaged = "{\"money\": {\"t\": \"int\", \"v\": 999";
    {
        std::ofstream out(dir.Path() / "save.json", std::ios::binary);
        out << damaged;
    }
    const GameRun run = RunGame({"--frames", "120", "--seed", "3", "--save-dir", dir.str()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.Line("tutorial finished"), "no");
    EXPECT_EQ(run.Line("coins"), "0");

    // The warning names the file the damaged save now lives in, and that file holds it.
    const std::string marker = "moved to ";
    const std::size_t at = run.err.find(marker);
    ASSERT_NE(at, std::string::npos) << run.err;
    std::string moved = run.err.substr(at + marker.size());
    moved = moved.substr(0, moved.find_first_of(" \n"));
    ASSERT_TRUE(std::filesystem::exists(moved)) << moved << "\n" << run.err;
    EXPECT_EQ(std::filesystem::path(moved).parent_path(), dir.Path());
    EXPECT_EQ(fixture::ReadFile(moved), damaged);
    // The new game saved a readable file in its place.
    EXPECT_TRUE(ReadSave(dir.Path()).contains("LOAD"));
}

}  // namespace
}  // namespace e2e
