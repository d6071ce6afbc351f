// The session between the game and the disk: when the save file is written, and what a
// run's summary can say.
#include "app/GameSession.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "app/RunSummary.h"
#include "engine/core/Log.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/state/StoreManager.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class GameSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuietInfo(true);
        options.saveDir = dir.string();
        options.seed = 3;
        options.clock = "2026-05-01T09:00";
        options.lang = "en";
    }
    fs::path File() const { return dir / "save.json"; }

    fixture::TempFolder folder;
    // Not made yet: the session makes it.
    fs::path dir = folder / "save";
    AppOptions options;
};

TEST_F(GameSessionTest, TheFileIsWrittenBetweenFramesWhenAskedOrDueAndOnQuit) {
    GameSession session;
    ASSERT_EQ(session.Open(options, true), std::nullopt);
    session.SetWriteInterval(5.0);
    int writes = 0;
    session.Platform().prefs.SetWriteHook([&](engine::PrefsWriteStep step) {
        writes += step == engine::PrefsWriteStep::Renamed;
        return engine::PrefsWriteFault::None;
    });
    engine::Scene& scene = session.scene();
    scene.Tick(1.0f / 64);
    session.FrameDone(0.01);
    EXPECT_EQ(writes, 1) << "the first frame asked for a write (the daily chain starts its day)";

    GameManager::Instance->Add_Money(50);  // a change that asks for nothing
    scene.Tick(1.0f / 64);
    session.FrameDone(4.9);
    EXPECT_EQ(writes, 1) << "not yet due";
    scene.Tick(1.0f / 64);
    session.FrameDone(0.2);
    EXPECT_EQ(writes, 2) << "due after five seconds of wall time";

    scene.Tick(1.0f / 64);
    session.FrameDone(6.0);
    EXPECT_EQ(writes, 2) << "nothing changed, nothing written";

    GameManager::Instance->Add_Money(1);
    EXPECT_TRUE(session.Quit());
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(engine::PrefsStore(File()).GetInt("money"), 51);
}

TEST_F(GameSessionTest, AFailedFinalWriteEndsTheRunWithStatusOne) {
    GameSession session;
    ASSERT_EQ(session.Open(options, true), std::nullopt);
    session.scene().Tick(1.0f / 64);
    session.Platform().prefs.SetWriteHook([](engine::PrefsWriteStep step) {
        return step == engine::PrefsWriteStep::TempWritten ? engine::PrefsWriteFault::IoError : engine::PrefsWriteFault::None;
    });
    GameManager::Instance->Add_Money(5);
    testing::internal::CaptureStderr();
    EXPECT_EQ(session.Finish(143), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not be saved to " + File().string()), std::string::npos) << err;
}

TEST_F(GameSessionTest, ASecondSessionOnTheFolderIsRefusedUntilTheFirstEnds) {
    auto first = std::make_unique<GameSession>();
    ASSERT_EQ(first->Open(options, true), std::nullopt);
    GameSession second;
    const std::optional<std::string> refused = second.Open(options, true);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("in use by another burger-idle game"), std::string::npos) << *refused;
    first.reset();
    GameSession third;
    EXPECT_EQ(third.Open(options, true), std::nullopt);
}

TEST_F(GameSessionTest, TheSummaryCountsNoMoreSpotsThanTheChainHas) {
    GameSession session;
    ASSERT_EQ(session.Open(options, true), std::nullopt);
    session.scene().Tick(1.0f / 64);
    // As a game whose save said every spot and more was bought.
    GameManager::Instance->Set_CurBuyObjectIndex(INT_MAX);
    StoreManager::instance->BuyObjects.front()->gameObject().SetActive(false);
    const std::string summary = FormatRunSummary(session.scene(), 1.0, 1.0);
    const auto spots = StoreManager::instance->BuyObjects.size();
    EXPECT_NE(summary.find("spots bought: " + std::to_string(spots) + "\n"), std::string::npos) << summary;
}

}  // namespace
