// The session between the game and the disk: when the save file is written, and what a
// run's summary can say.
#include "app/GameSession.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "app/RunSummary.h"
#include "engine/core/Log.h"
#include "game/state/GameManager.h"
#include "game/restaurant/objects/BuyObject.h"
#include "game/state/StoreManager.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class SessionLifecycle : public engine::Component {
    ENGINE_COMPONENT(SessionLifecycle, engine::Component)
public:
    std::vector<std::string>* calls = nullptr;
    void OnApplicationPause(bool paused) override { calls->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { calls->push_back("quit"); }
};
ENGINE_REGISTER_COMPONENT(SessionLifecycle)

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
    double wall = 100.0;
    session.SetWallClock([&] { return wall; });
    int writes = 0;
    session.Platform().prefs.SetWriteHook([&](engine::PrefsWriteStep step) {
        writes += step == engine::PrefsWriteStep::Renamed;
        return engine::PrefsWriteFault::None;
    });
    // Each frame takes `seconds` of wall time.
    const auto frame = [&](double seconds) {
        wall += seconds;
        ASSERT_TRUE(session.Step(1.0f / 64));
    };
    frame(0.01);
    EXPECT_EQ(writes, 1) << "the first frame asked for a write (the daily chain starts its day)";

    GameManager::Instance->Add_Money(50);  // a change that asks for nothing
    frame(4.9);
    EXPECT_EQ(writes, 1) << "not yet due";
    frame(0.2);
    EXPECT_EQ(writes, 2) << "due after five seconds of wall time";

    frame(6.0);
    EXPECT_EQ(writes, 2) << "nothing changed, nothing written";

    GameManager::Instance->Add_Money(1);
    EXPECT_EQ(session.Finish(0), 0);
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(engine::PrefsStore(File()).GetInt("money"), 51);
    EXPECT_EQ(session.Finish(0), 0);
    EXPECT_EQ(writes, 3) << "a run ends once";
}

// One frame means the same wherever it is played: the device clock moves by the frame's
// time, the run's input pushes its touches before the scene ticks, and then the frame's
// requested write happens, between frames.
TEST_F(GameSessionTest, AStepMovesTheClockLetsTheInputTouchThenTicksThenWrites) {
    GameSession session;
    ASSERT_EQ(session.Open(options, true), std::nullopt);
    std::vector<std::string> order;
    const std::int64_t ticks = session.Platform().clock.UtcTicks();
    session.SetInput([&] {
        order.push_back("input at frame " + std::to_string(session.scene().Time().FrameCount()) + ", clock +" +
                        std::to_string((session.Platform().clock.UtcTicks() - ticks) / 2500000) + "/4 s");
    });
    session.Platform().prefs.SetWriteHook([&](engine::PrefsWriteStep step) {
        if (step == engine::PrefsWriteStep::Renamed)
            order.push_back("write after frame " + std::to_string(session.scene().Time().FrameCount()));
        return engine::PrefsWriteFault::None;
    });
    ASSERT_TRUE(session.Step(0.25f));
    ASSERT_TRUE(session.Step(0.25f));
    EXPECT_EQ(order, (std::vector<std::string>{"input at frame 0, clock +1/4 s", "write after frame 1",
                                               "input at frame 1, clock +2/4 s"}));
}

// The window only reports its focus; the session raises pause, resume and quit, each
// once, and writes on focus loss and at the end.
TEST_F(GameSessionTest, FocusAndTheEndRaiseTheLifecycleOnceEachAndWrite) {
    GameSession session;
    ASSERT_EQ(session.Open(options, true), std::nullopt);
    ASSERT_TRUE(session.Step(1.0f / 64));
    std::vector<std::string> calls;
    session.Platform().prefs.SetWriteHook([&](engine::PrefsWriteStep step) {
        if (step == engine::PrefsWriteStep::Renamed) calls.push_back("write");
        return engine::PrefsWriteFault::None;
    });
    GameManager::Instance->gameObject().AddComponent<SessionLifecycle>()->calls = &calls;

    // Unwritten changes, so that each write has something to write.
    const auto change = [] { GameManager::Instance->Add_Money(1); };
    session.FocusGained();  // a window's first focus: nothing to resume
    change();
    session.FocusLost();
    change();
    session.FocusLost();  // a second report while paused pauses nothing more
    session.FocusGained();
    session.FocusGained();
    change();
    EXPECT_EQ(session.Finish(0), 0);
    change();
    EXPECT_EQ(session.Finish(0), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "write", "write", "resume", "quit", "write"}));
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
