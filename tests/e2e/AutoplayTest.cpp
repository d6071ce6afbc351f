// Whole games of the default restaurant played by the autopilot, run as the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/GameRun.h"

namespace e2e {
namespace {

TEST(AutoplayTest, FreshRunFinishesTheTutorialAndBuysHalfTheChain) {
    fixture::TempFolder dir;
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

// "name: value, name: value" of a summary line, split at the commas.
std::vector<std::string> Items(const std::string& line) {
    std::vector<std::string> items;
    std::size_t from = 0;
    while (from <= line.size()) {
        const std::size_t comma = std::min(line.find(", ", from), line.size());
        if (comma > from) items.push_back(line.substr(from, comma - from));
        from = comma + 2;
    }
    return items;
}

// Warnings and errors of the run, one a line.
std::string Complaints(const std::string& err) {
    std::string out;
    std::size_t from = 0;
    while (from < err.size()) {
        const std::size_t end = std::min(err.find('\n', from), err.size());
        const std::string line = err.substr(from, end - from);
        if (line.rfind("warning", 0) == 0 || line.rfind("error", 0) == 0) out += line + "\n";
        from = end + 1;
    }
    return out;
}

const std::vector<std::string> kHourArgs = {"--autoplay", "--fresh", "--minutes", "60", "--seed", "11", "--lang",
                                            "en",         "--clock", "2026-05-01T09:00"};

// An hour of a new game, played through the screen: the whole chain, every panel, the
// free rewards, a rewarded ad, diners at every table of both floors and cars served at the
// drive-through, and nothing of it worth a warning.
TEST(AutoplayTest, AnHourPlaysTheWholeRestaurantThroughEveryPanel) {
    fixture::TempFolder dir;
    std::vector<std::string> args = kHourArgs;
    args.insert(args.end(), {"--save-dir", dir.str()});
    const GameRun run = RunGame(args);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(Complaints(run.err), "");
    EXPECT_EQ(run.Number("spots bought"), DefaultChainLength()) << run.out;

    const std::vector<std::string> used = Items(run.Line("panels used"));
    for (const char* panel : {"shop", "coin pack", "chest", "face change", "rewarded ad", "daily chain", "timed reward",
                              "upgrade by coins", "upgrade by ad", "staff level", "staff skin", "vehicle bought",
                              "vehicle trial", "gift pickup", "jukebox", "outfit", "recipe list", "ingredient bought",
                              "recipe made", "maker recipe"}) {
        SCOPED_TRACE(panel);
        EXPECT_NE(std::find(used.begin(), used.end(), panel), used.end()) << run.Line("panels used");
    }
    EXPECT_GE(run.Number("rewards claimed"), 2);
    EXPECT_GE(run.Number("ads watched"), 1);

    const std::vector<std::string> tables = Items(run.Line("customers seated by table"));
    ASSERT_EQ(tables.size(), 6u) << run.out;
    int upstairs = 0;
    for (const std::string& t : tables) {
        SCOPED_TRACE(t);
        ASSERT_NE(t, "-") << "a table was never bought";
        EXPECT_GT(std::stoi(t), 0) << "nobody sat at it";
        upstairs += t.find("(floor 2)") != std::string::npos;
    }
    EXPECT_GT(upstairs, 0);
    EXPECT_GT(run.Number("drive-through cars served"), 0);
}

// The same hour with an ad network that never fills: no ad is ever shown, nothing is
// granted for one, and the game plays on.
TEST(AutoplayTest, AnHourWithAnAdNetworkThatNeverFillsEndsWithoutAnError) {
    fixture::TempFolder dir;
    std::vector<std::string> args = kHourArgs;
    args.insert(args.end(), {"--save-dir", dir.str()});
    const GameRun run = RunGame(args, {{"BURGER_AD_FILL_RATE", "0"}});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err.substr(0, 2000);
    EXPECT_NE(run.err.find("[AdMob] Rewarded load failed"), std::string::npos);
    EXPECT_EQ(run.Number("ads watched"), 0);
    EXPECT_EQ(run.Number("spots bought"), DefaultChainLength()) << run.out;
    EXPECT_GT(run.Number("customers served"), 0);
}

// The recipe keys of the save: the count and every key of every recipe.
nlohmann::json Recipes(const nlohmann::json& save) {
    nlohmann::json out = nlohmann::json::object();
    for (auto it = save.begin(); it != save.end(); ++it)
        if (it.key().rfind("Burger_Informations", 0) == 0) out[it.key()] = it.value();
    return out;
}

TEST(AutoplayTest, SecondRunResumesWithTheSameCoinsSpotsAndRecipes) {
    fixture::TempFolder dir;
    const GameRun first =
        RunGame({"--autoplay", "--fresh", "--minutes", "5", "--seed", "11", "--lang", "en", "--clock", "2026-05-01T09:00",
                 "--save-dir", dir.str()});
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    ASSERT_GT(first.Number("spots bought"), 1) << first.out;
    nlohmann::json before = ReadSave(dir.Path());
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
    WriteSave(dir.Path(), before);

    // The same day on the device: keys kept per day stay as they were.
    const GameRun second =
        RunGame({"--frames", "2", "--seed", "12", "--lang", "en", "--clock", "2026-05-01T09:10", "--save-dir", dir.str()});
    ASSERT_EQ(second.exitStatus, 0) << second.err;
    EXPECT_EQ(second.Line("tutorial finished"), "yes");
    EXPECT_EQ(second.Line("coins"), first.Line("coins"));
    EXPECT_EQ(second.Line("gems"), first.Line("gems"));
    EXPECT_EQ(second.Line("spots bought"), first.Line("spots bought"));

    // Saved again at the end of the second run: the same restaurant, the same recipes.
    const nlohmann::json after = ReadSave(dir.Path());
    EXPECT_EQ(Recipes(after), Recipes(before));
    for (auto it = before.begin(); it != before.end(); ++it) {
        SCOPED_TRACE(it.key());
        ASSERT_TRUE(after.contains(it.key()));
        EXPECT_EQ(after[it.key()], it.value());
    }
}

}  // namespace
}  // namespace e2e
