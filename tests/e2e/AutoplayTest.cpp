// Whole games of the default restaurant played by the autopilot, run as the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/support/GameRun.h"

namespace e2e {
namespace {

TEST(AutoplayTest, FreshRunFinishesTheTutorialAndBuysHalfTheChain) {
    TempDir dir;
    const GameRun run =
        RunGame({"--autoplay", "--fresh", "--minutes", "30", "--seed", "11", "--lang", "en", "--save-dir", dir.str()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.Line("game time"), "1800.0 s");
    EXPECT_EQ(run.Line("tutorial finished"), "yes") << run.out;
    const int chain = DefaultChainLength();
    ASSERT_GE(chain, 10) << "the default restaurant's purchase chain is shorter than the game needs";
    EXPECT_GE(run.Number("spots bought"), (chain + 1) / 2) << run.out;
    EXPECT_GT(run.Number("customers served"), 0) << run.out;
}

// The recipe keys of the save: the count and every key of every recipe.
nlohmann::json Recipes(const nlohmann::json& save) {
    nlohmann::json out = nlohmann::json::object();
    for (auto it = save.begin(); it != save.end(); ++it)
        if (it.key().rfind("Burger_Informations", 0) == 0) out[it.key()] = it.value();
    return out;
}

TEST(AutoplayTest, SecondRunResumesWithTheSameCoinsSpotsAndRecipes) {
    TempDir dir;
    const GameRun first =
        RunGame({"--autoplay", "--fresh", "--minutes", "5", "--seed", "11", "--lang", "en", "--clock", "2026-05-01T09:00",
                 "--save-dir", dir.str()});
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    ASSERT_GT(first.Number("spots bought"), 1) << first.out;
    nlohmann::json before = ReadSave(dir.path());
    ASSERT_EQ(before.value("tutorialEnd", nlohmann::json::object()).value("v", 0), 1) << "the first run saved no finished game";

    // A second recipe, as the recipe maker would have saved it, so that a run that
    // started over instead of resuming would show: a new game knows only the default one.
    const int recipes = before["Burger_Informations"]["v"].get<int>();
    const std::string r = "Burger_Informations" + std::to_string(recipes);
    before["Burger_Informations"]["v"] = recipes + 1;
    before[r] = {{"t", "int"}, {"v", 2}};
    before[r + ":0"] = {{"t", "int"}, {"v", 1}};
    before[r + ":1"] = {{"t", "int"}, {"v", 1}};
    before[r + "D"] = {{"t", "int"}, {"v", 0}};
    before[r + "H"] = {{"t", "float"}, {"v", 0.5}};
    before[r + "N"] = {{"t", "string"}, {"v", "Double Patty"}};
    WriteSave(dir.path(), before);

    // The same day on the device: keys kept per day stay as they were.
    const GameRun second =
        RunGame({"--frames", "2", "--seed", "12", "--lang", "en", "--clock", "2026-05-01T09:10", "--save-dir", dir.str()});
    ASSERT_EQ(second.exitStatus, 0) << second.err;
    EXPECT_EQ(second.Line("tutorial finished"), "yes");
    EXPECT_EQ(second.Line("coins"), first.Line("coins"));
    EXPECT_EQ(second.Line("gems"), first.Line("gems"));
    EXPECT_EQ(second.Line("spots bought"), first.Line("spots bought"));

    // Saved again at the end of the second run: the same restaurant, the same recipes.
    const nlohmann::json after = ReadSave(dir.path());
    EXPECT_EQ(Recipes(after), Recipes(before));
    for (auto it = before.begin(); it != before.end(); ++it) {
        SCOPED_TRACE(it.key());
        ASSERT_TRUE(after.contains(it.key()));
        EXPECT_EQ(after[it.key()], it.value());
    }
}

}  // namespace
}  // namespace e2e
