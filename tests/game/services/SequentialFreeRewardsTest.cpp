/*
 * Builds a panel of reward steps around a SequentialFreeRewards chain and checks its labels,
 * marks, stored keys and grants as the device clock moves. Launch creates the objects, sets the
 * chain's fields and activates it; Wait advances the clock and then runs enough frames for one
 * refresh pass. Two kinds of time are kept apart: the manual device clock drives the countdowns
 * and the day, while scene frames only decide when the panel is refreshed. The store sits in the
 * platform, so it outlives a relaunch, and one test hosts the chain in the shop fixture's scene to
 * see the gems, sounds and popup entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"
#include "game/services/SequentialFreeRewards.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_RewardElement.h"
#include "tests/support/TestScene.h"
#include "tests/support/ShopFixture.h"

using nlohmann::json;

namespace {

constexpr float kDt = 1.0f / 64;
constexpr int kPassFrames = 16;  // 0.25 s of frames: one refresh period
constexpr int kKorea = 9 * 3600;
const char* kDay = "FsssR_Day_yyyyMMdd";
const char* kIndex = "FsssR_CurrentIndex";
const char* kTicks = "FsssR_UnlockUtcTicks";
constexpr std::int64_t kTicksPerMinute = 60 * engine::DateTime::kTicksPerSecond;

engine::DeviceClock ClockAt(int day, int hour, int minute, int second = 0) {
    return *engine::DeviceClock::ManualAtLocal(engine::DateTime{2027, 3, day, hour, minute, second}, kKorea);
}

struct StepObjects {
    engine::Text* time = nullptr;
    engine::GameObject* lock = nullptr;
    engine::GameObject* claimable = nullptr;
    engine::GameObject* claimed = nullptr;
    engine::Button* button = nullptr;
};

// The chain's panel: per step a countdown label, lock, claimable and claimed marks and a
// claim button, and one amount label per step. The platform outlives relaunches.
struct ChainScene {
    engine::Platform platform;
    std::unique_ptr<engine::Scene> scene;
    SequentialFreeRewards* chain = nullptr;
    std::vector<StepObjects> steps;
    std::vector<engine::Text*> amounts;

    explicit ChainScene(engine::DeviceClock clock = ClockAt(10, 9, 0)) { platform.clock = clock; }

    // A new run of the game on this device; the chain is created at once.
    void Launch(int stepCount = 2, json fields = json::object(), engine::Scene* into = nullptr) {
        // Drops the pointers into the old scene before that scene goes away. With `into` given,
        // the chain joins that scene and its platform, and `scene` here is left as it was, so
        // Frames, Wait and StoredTicks do not apply: the owner of `into` must drive frames and
        // clock.
        chain = nullptr;
        steps.clear();
        amounts.clear();
        if (!into) {
            scene.reset();
            scene = std::make_unique<engine::Scene>(&platform);
        }
        engine::Scene& s = into ? *into : *scene;
        std::map<std::string, engine::GameObject*> named;
        engine::GameObject* holder = s.CreateObject("Chain");
        // Inactive while it is being built, so that the chain does not start before its fields are
        // set. The SetActive(true) at the end starts it, and the labels are already filled when
        // Launch returns, without a frame.
        holder->SetActive(false);
        json stepList = json::array(), labels = json::array(), rewards = json::array();
        for (int i = 0; i < stepCount; ++i) {
            const std::string n = std::to_string(i);
            auto make = [&](const std::string& name) {
                engine::GameObject* o = s.CreateObject(name + n, &holder->transform());
                named[o->name] = o;
                return o;
            };
            StepObjects o;
            o.time = make("Time")->AddComponent<engine::Text>();
            o.lock = make("Lock");
            o.claimable = make("Claimable");
            o.claimed = make("Claimed");
            o.button = make("Claim")->AddComponent<engine::Button>();
            // As a designer leaves them: everything shown.
            steps.push_back(o);
            amounts.push_back(make("Amount")->AddComponent<engine::Text>());
            stepList.push_back({{"timeText", "Time" + n}, {"lockObject", "Lock" + n}, {"claimableObject", "Claimable" + n},
                                {"claimedObject", "Claimed" + n}, {"claimButton", "Claim" + n}});
            labels.push_back("Amount" + n);
            rewards.push_back(5 * (i + 1));
        }
        chain = holder->AddComponent<SequentialFreeRewards>();
        json all = {{"steps", stepList}, {"RewardTexts", labels}, {"Rewards", rewards}};
        all.update(fields);
        fixture::SetFields(*chain, all, named);
        holder->SetActive(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Tick(kDt);
    }
    // The device clock moves on, then a refresh pass runs.
    void Wait(double seconds) {
        // Frames do not move the manual clock, so the countdown changes by exactly `seconds`; the
        // 16 frames only give the refresh its chance to run.
        platform.clock.Advance(seconds);
        Frames(kPassFrames);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& s : steps) out.push_back(s.time->text);
        return out;
    }
    std::int64_t StoredTicks() const { return std::stoll(platform.prefs.GetString(kTicks)); }
};

enum class State { Locked, Claimable, Claimed };

// The states exclude each other: exactly one mark is shown, and the button can be pressed only in
// Claimable.
void ExpectState(const StepObjects& s, State state) {
    EXPECT_EQ(s.lock->ActiveSelf(), state == State::Locked);
    EXPECT_EQ(s.claimable->ActiveSelf(), state == State::Claimable);
    EXPECT_EQ(s.claimed->ActiveSelf(), state == State::Claimed);
    EXPECT_EQ(s.button->interactable, state == State::Claimable);
}

using Texts = std::vector<std::string>;

TEST(SequentialFreeRewards, AFirstRunStartsTheChainAndStoresIt) {
    ChainScene c;
    c.Launch();
    EXPECT_EQ(c.platform.prefs.GetString(kDay), "20270310");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(c.platform.prefs.GetInt(kIndex, -1), 0);
    EXPECT_EQ(c.StoredTicks(), c.platform.clock.UtcTicks() + 10 * kTicksPerMinute);
    EXPECT_TRUE(c.platform.prefs.SaveRequested()) << "written to storage at the end of the frame";
    EXPECT_EQ(c.amounts[0]->text, "5");
    EXPECT_EQ(c.amounts[1]->text, "10");
    // The default waits are 10 and 20 minutes. A later label adds the waits before it, so step 1
    // shows 10 + 20 = 30.
    EXPECT_EQ(c.Texts(), (Texts{"10:00", "30:00"}));
    ExpectState(c.steps[0], State::Locked);
    ExpectState(c.steps[1], State::Locked);
}

TEST(SequentialFreeRewards, CountdownsRoundUpToTheSecondAndLaterStepsAddTheirWaits) {
    ChainScene c;
    c.Launch();
    c.Wait(6 * 60 + 30);
    EXPECT_EQ(c.Texts(), (Texts{"03:30", "23:30"}));
    // 9:59.8 have now passed: the remaining 0.2 s rounds up to 00:01, and 20:00.2 to 20:01.
    // Rounding down would show zero before the step can be claimed.
    c.Wait(3 * 60 + 29.8);
    EXPECT_EQ(c.Texts(), (Texts{"00:01", "20:01"}));
    c.Wait(0.2);
    EXPECT_EQ(c.Texts(), (Texts{"Ready", "20:00"}));
    ExpectState(c.steps[0], State::Claimable);
    ExpectState(c.steps[1], State::Locked);
}

TEST(SequentialFreeRewards, WholeHoursAreDropped) {
    ChainScene c;
    // 75 minutes is 1:15:00 and shows as 15:00; after 3 s, 1:14:57 shows as 14:57.
    c.Launch(1, {{"waitMinutesPerStep", {75}}});
    EXPECT_EQ(c.Texts(), (Texts{"15:00"}));
    c.Wait(3);
    EXPECT_EQ(c.Texts(), (Texts{"14:57"}));
}

TEST(SequentialFreeRewards, ClaimingMovesTheChainOnUntilItIsCompleteForTheDay) {
    ChainScene c;
    c.Launch();
    c.Wait(15 * 60);  // 09:15
    c.steps[1].button->interactable = true;  // a stray click on a later step does nothing
    c.steps[1].button->Click();
    EXPECT_EQ(c.platform.prefs.GetInt(kIndex), 0);

    c.steps[0].button->Click();
    EXPECT_EQ(c.platform.prefs.GetInt(kIndex), 1);
    // The wait counts from the claim at 09:15, not from the unlock at 09:10, so a late claim
    // pushes the next step back.
    EXPECT_EQ(c.StoredTicks(), c.platform.clock.UtcTicks() + 20 * kTicksPerMinute) << "step 1 unlocks at 09:35";
    EXPECT_TRUE(c.platform.prefs.SaveRequested());
    EXPECT_EQ(c.Texts(), (Texts{"Claimed", "20:00"}));
    ExpectState(c.steps[0], State::Claimed);
    ExpectState(c.steps[1], State::Locked);

    // Before it unlocks a click does nothing.
    c.steps[1].button->interactable = true;
    c.steps[1].button->Click();
    EXPECT_EQ(c.platform.prefs.GetInt(kIndex), 1);

    c.Wait(25 * 60);  // 09:40
    c.steps[1].button->Click();
    EXPECT_EQ(c.platform.prefs.GetInt(kIndex), 2);
    EXPECT_EQ(c.Texts(), (Texts{"Claimed", "Claimed"}));
    ExpectState(c.steps[1], State::Claimed);

    // For the rest of the day: through passes, resumes and restarts.
    c.Wait(3600);
    c.scene->RaisePause(true);
    c.scene->RaisePause(false);
    EXPECT_EQ(c.Texts(), (Texts{"Claimed", "Claimed"}));
    c.Launch();
    EXPECT_EQ(c.Texts(), (Texts{"Claimed", "Claimed"}));
    for (auto& s : c.steps) ExpectState(s, State::Claimed);
}

TEST(SequentialFreeRewards, ARestartKeepsTheDayAndALaterDayStartsAgain) {
    ChainScene c;
    c.Launch();
    c.Wait(10 * 60);
    c.steps[0].button->Click();
    const std::int64_t unlock = c.StoredTicks();
    c.platform.clock.Advance(5 * 60);
    c.Launch();
    EXPECT_EQ(c.StoredTicks(), unlock);
    // Step 0 was claimed at 09:10, so step 1 unlocks at 09:30. The restart at 09:15 leaves 15
    // minutes, since time counts on between runs.
    EXPECT_EQ(c.Texts(), (Texts{"Claimed", "15:00"}));

    c.platform.clock.Advance(24 * 3600);
    c.Launch();
    EXPECT_EQ(c.platform.prefs.GetString(kDay), "20270311");
    EXPECT_EQ(c.platform.prefs.GetInt(kIndex), 0);
    EXPECT_EQ(c.Texts(), (Texts{"10:00", "30:00"}));
}

TEST(SequentialFreeRewards, LocalMidnightStartsTheNewDayWithinOneRefresh) {
    ChainScene c(ClockAt(10, 23, 40));
    c.Launch();
    c.Wait(10 * 60);
    c.steps[0].button->Click();
    EXPECT_EQ(c.Texts()[0], "Claimed");
    // At 00:05 on the 11th in this zone it is still 15:05 on the 10th in UTC, so a day taken from
    // UTC would not change here. The claim at 23:50 would have opened step 1 at 00:10; the new day
    // discards that.
    c.platform.clock.Advance(15 * 60);  // 00:05 the next day, local time
    c.Frames(kPassFrames - 1);
    EXPECT_EQ(c.Texts()[0], "Claimed") << "between two passes";
    c.Frames(1);
    EXPECT_EQ(c.platform.prefs.GetString(kDay), "20270311");
    EXPECT_EQ(c.Texts(), (Texts{"10:00", "30:00"}));
}

TEST(SequentialFreeRewards, ABadStoredStateIsRepaired) {
    struct Case {
        const char* name;
        int index;
        const char* ticks;
        Texts texts;
    };
    // Ticks of "1" are valid, just long past, so step 0 is Ready, whereas zero and below count as
    // no time at all and give the current step its full wait. Index 7 lies past the last of the
    // two steps, so both show as claimed.
    const Case cases[] = {
        {"unreadable ticks give the current step a full wait", 1, "soon", {"Claimed", "20:00"}},
        {"zero ticks", 1, "0", {"Claimed", "20:00"}},
        {"negative ticks", 0, "-5", {"10:00", "30:00"}},
        {"ticks beyond the calendar", 0, "3155378976000000000", {"10:00", "30:00"}},
        {"an index past the end completes the day", 7, "0", {"Claimed", "Claimed"}},
        {"a negative index is step 0", -3, "1", {"Ready", "20:00"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ChainScene c;
        // Must be the clock's own day. With another day stored the chain would start afresh, and
        // the repair of index and ticks would not be seen.
        c.platform.prefs.SetString(kDay, "20270310");
        c.platform.prefs.SetInt(kIndex, k.index);
        c.platform.prefs.SetString(kTicks, k.ticks);
        c.Launch();
        EXPECT_EQ(c.Texts(), k.texts);
    }
}

TEST(SequentialFreeRewards, WaitsAreRepairedToOnePerStep) {
    struct Case {
        const char* name;
        int steps;
        json waits;
        Texts texts;
    };
    // A lone 5 is filled up to 5, 10, 10, which adds up to 5, 15 and 25. Cutting keeps 1 and 2,
    // giving 1 and 3. The waits -3, 4, -1 become 0, 4, 0, so steps 1 and 2 both show 4 minutes.
    const Case cases[] = {
        {"too short: filled with 10", 3, {5}, {"05:00", "15:00", "25:00"}},
        {"too long: cut", 2, {1, 2, 3, 4}, {"01:00", "03:00"}},
        {"negative: 0", 3, {-3, 4, -1}, {"Ready", "04:00", "04:00"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ChainScene c;
        c.Launch(k.steps, {{"waitMinutesPerStep", k.waits}});
        EXPECT_EQ(c.Texts(), k.texts);
        EXPECT_EQ(c.chain->waitMinutesPerStep.size(), static_cast<std::size_t>(k.steps));
    }
}

TEST(SequentialFreeRewards, AStepWithNoWaitIsClaimableRightAfterThePreviousClaim) {
    ChainScene c;
    c.Launch(2, {{"waitMinutesPerStep", {1, 0}}});
    c.Wait(60);
    c.steps[0].button->Click();
    // No frame runs between the click and this check: the claim itself refreshes the panel.
    ExpectState(c.steps[1], State::Claimable);
    EXPECT_EQ(c.Texts(), (Texts{"Claimed", "Ready"}));
}

TEST(SequentialFreeRewards, RefreshesByItsIntervalOfRealTimeAndNeverFasterThanAFiftiethSecond) {
    struct Case {
        float interval;
        int frames;  // frames of 1/64 s until the second pass
    };
    // At 1/64 s a frame, 0.25 s is 16 frames and 0.125 s is 8. An interval of 0.01 s would fit in
    // a single frame, yet the pass comes on the fourth, at 0.0625 s, and not on the third, at
    // 0.047 s: a minimum holds it back.
    for (const Case k : {Case{0.25f, 16}, Case{0.01f, 4}, Case{0.125f, 8}}) {
        SCOPED_TRACE(k.interval);
        ChainScene c;
        c.Launch(1, {{"uiRefreshInterval", k.interval}});
        c.scene->Time().SetTimeScale(0.0f);  // real time, not game time
        c.platform.clock.Advance(1.0);
        c.Frames(k.frames - 1);
        EXPECT_EQ(c.Texts()[0], "10:00");
        c.Frames(1);
        EXPECT_EQ(c.Texts()[0], "09:59");
    }
}

TEST(SequentialFreeRewards, AHiddenPanelStopsRefreshingAndResumesWhenShown) {
    ChainScene c;
    c.Launch(1);
    c.chain->gameObject().SetActive(false);
    c.Wait(60);
    EXPECT_EQ(c.Texts()[0], "10:00");
    c.chain->gameObject().SetActive(true);
    EXPECT_EQ(c.Texts()[0], "09:00") << "the first pass runs at once";
}

TEST(SequentialFreeRewards, AResumeSeesANewDay) {
    ChainScene c;
    c.Launch(1);
    // The pause callback reaches the component even while it is disabled, so the change of day
    // below comes from the resume alone.
    c.chain->SetEnabled(false);  // no refresh passes
    c.platform.clock.Advance(24 * 3600);
    c.scene->RaisePause(true);
    EXPECT_EQ(c.platform.prefs.GetString(kDay), "20270310") << "not when it pauses";
    c.scene->RaisePause(false);
    EXPECT_EQ(c.platform.prefs.GetString(kDay), "20270311");
}

TEST(SequentialFreeRewards, ForceResetTodayStartsTheChainAgain) {
    ChainScene c;
    c.Launch();
    c.Wait(10 * 60);
    c.steps[0].button->Click();
    // The action is looked up by name, so this string must match the chain's. The clock stands at
    // 09:10, and the fresh 10 and 30 minutes count from there.
    ASSERT_TRUE(engine::UiActions::Invoke(*c.chain, "ForceResetToday", 0));
    EXPECT_EQ(c.platform.prefs.GetInt(kIndex), 0);
    EXPECT_EQ(c.Texts(), (Texts{"10:00", "30:00"}));
}

TEST(SequentialFreeRewards, AClaimGrantsTheStepsGemsWithAFlashAndAPopupEntry) {
    fixture::ShopScene s;
    ChainScene c;
    // The chain in the launched restaurant, on its device.
    c.Launch(2, json::object(), &s.game.scene());
    GameManager& gm = s.game.gm();
    // The chain runs in the shop's scene, so time must pass on that scene's platform and frames;
    // c.Wait would tick a scene that was not created.
    s.game.platform.clock.Advance(10 * 60);
    s.Tick(kPassFrames);
    s.game.audio->Clear();
    c.steps[0].button->Click();
    EXPECT_EQ(gm.Get_CurCash(), 5);
    EXPECT_EQ(s.hud->flash->alpha, 1.0f);
    EXPECT_EQ(s.game.Played("WhiteEffectSound"), 2) << "the chain's flash and the popup entry's";
    auto entries = s.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->WT_Icon->sprite, s.gemIcon);
    EXPECT_EQ(entries[0]->WT_Text->text, "5");

    // The last step grants like every other.
    s.game.platform.clock.Advance(20 * 60);
    s.Tick(kPassFrames);
    c.steps[1].button->Click();
    EXPECT_EQ(gm.Get_CurCash(), 15);
    EXPECT_EQ(s.Entries().size(), 2u);
    EXPECT_EQ(s.Entries()[1]->WT_Text->text, "10");
}

}  // namespace
