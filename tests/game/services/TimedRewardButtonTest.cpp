/*
 * Drives a timed reward button through presses, waits and restarts, using a clock the test moves
 * by hand. TimedScene builds the buttons in a scene on its own platform, whose preferences hold
 * the claim time and whose clock decides how much of the cooldown is left. A test adds buttons,
 * runs one frame so they start up, then clicks and waits, reading the outcome from the lock, the
 * label and the button's interactable flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/TimedRewardButton.h"

namespace {

// A power of two is exact in binary floating point, so the frame step carries no rounding error.
constexpr float kDt = 1.0f / 64;
const std::string kReady = "획득 가능";

// Counts the rewards it starts.
class CountingRewardButton : public TimedRewardButton {
    ENGINE_COMPONENT(CountingRewardButton, TimedRewardButton)
public:
    int given = 0;

protected:
    void GiveReward() override {
        // The base version still runs, so the count is added to the component's own behaviour and
        // does not replace it.
        TimedRewardButton::GiveReward();
        ++given;
    }
};
ENGINE_REGISTER_COMPONENT(CountingRewardButton)

struct Timed {
    CountingRewardButton* component = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* lock = nullptr;
    engine::Text* label = nullptr;

    // All three signs must agree, so a refresh that unlocks the button but forgets the lock or the
    // label still fails. ActiveSelf reads the lock's own flag, whatever the state of its parent.
    bool Available() const { return button->interactable && !lock->ActiveSelf() && label->text == kReady; }
};

// Buttons as the shop holds them: a button, a lock shown over it and a countdown label.
struct TimedScene {
    // Declared before the scene, which keeps its address: members are destroyed in reverse order,
    // so the platform outlives the scene.
    engine::Platform platform;
    engine::Scene scene{&platform};

    Timed Add(float cooldownMinutes = 10.0f, std::string key = "LAST_REWARD_TIME") {
        // The number of buttons so far keeps object names apart: the first call makes Timed0,
        // Lock0 and Time0, the second Timed1 and so on.
        const std::string n = std::to_string(buttons.size());
        Timed t;
        engine::GameObject* root = scene.CreateObject("Timed" + n);
        root->AddComponent<engine::RectTransform>();
        t.button = root->AddComponent<engine::Button>();
        t.lock = scene.CreateObject("Lock" + n, &root->transform());
        t.label = scene.CreateObject("Time" + n, &root->transform())->AddComponent<engine::Text>();
        t.component = root->AddComponent<CountingRewardButton>();
        // The references and settings are filled in before the caller's first Tick, so the
        // component starts up fully wired.
        t.component->rewardButton = t.button;
        t.component->lockObject = t.lock;
        t.component->timeText = t.label;
        t.component->rewardCooldownMinutes = cooldownMinutes;
        t.component->LAST_REWARD_TIME_KEY = std::move(key);
        buttons.push_back(t);
        return t;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Tick(kDt);
    }
    // The device clock moves on with the frame.
    void Wait(double seconds) {
        // The clock moves before the frame, so the refresh in that frame already sees the new
        // time.
        platform.clock.Advance(seconds);
        Tick();
    }
    std::int64_t Now() const { return platform.clock.UtcUnixSeconds(); }

    std::vector<Timed> buttons;
};

TEST(TimedRewardButton, FirstUseIsAvailable) {
    TimedScene s;
    Timed t = s.Add();
    // Starts from the locked look, so the check passes only if the first frame itself hides the
    // lock and rewrites the label.
    t.lock->SetActive(true);
    t.label->text = "--:--";
    s.Tick();
    EXPECT_TRUE(t.Available());
}

TEST(TimedRewardButton, APressGivesTheRewardAndCountsTheCooldownDown) {
    TimedScene s;
    Timed t = s.Add();
    s.Tick();
    engine::LogCapture log;
    t.button->Click();
    EXPECT_EQ(t.component->given, 1);
    EXPECT_TRUE(log.Contains("보상 지급!", engine::LogLevel::Info));
    // The claim is stored as text, the decimal digits of the UTC time in whole seconds.
    EXPECT_EQ(s.platform.prefs.GetString("LAST_REWARD_TIME"), std::to_string(s.Now()));
    EXPECT_TRUE(s.platform.prefs.SaveRequested()) << "written to storage at the end of the frame";
    EXPECT_FALSE(t.button->interactable);
    EXPECT_TRUE(t.lock->ActiveSelf());
    // No frame has run since the click, so the press itself must refresh the display.
    EXPECT_EQ(t.label->text, "10:00");

    s.Wait(61.0);
    // 600 s less 61 s leaves 539 s, which is 8 minutes and 59 seconds.
    EXPECT_EQ(t.label->text, "08:59");
    // Not interactable, so a further press does nothing.
    t.button->Click();
    EXPECT_EQ(t.component->given, 1);

    s.Wait(538.0);  // 599 s
    EXPECT_EQ(t.label->text, "00:01");
    EXPECT_FALSE(t.Available());
    // The limit is inclusive: at 600 s elapsed the reward is open again, not one second later.
    s.Wait(1.0);  // exactly the cooldown
    EXPECT_TRUE(t.Available());
    t.button->Click();
    EXPECT_EQ(t.component->given, 2);
}

TEST(TimedRewardButton, TheCountdownStartsAtTheWholeCooldownAndDoesNotWrapMinutes) {
    struct Case {
        float minutes;
        const char* text;
    };
    // 0.5 minutes is 30 s and 1.25 minutes is 75 s, shown as 01:15. 90 minutes stays 90:00, with
    // no hours part.
    for (const Case c : {Case{0.5f, "00:30"}, Case{90.0f, "90:00"}, Case{1.25f, "01:15"}}) {
        SCOPED_TRACE(c.minutes);
        TimedScene s;
        Timed t = s.Add(c.minutes);
        s.Tick();
        t.button->Click();
        EXPECT_EQ(t.label->text, c.text);
    }
}

TEST(TimedRewardButton, ButtonsSharingAKeyShareTheCooldown) {
    TimedScene s;
    Timed a = s.Add(10.0f, "SHARED");
    Timed b = s.Add(10.0f, "SHARED");
    Timed other = s.Add(10.0f, "OTHER");
    s.Tick();
    a.button->Click();
    // Only the first button was pressed; the second learns of the claim through the shared key.
    // Both have 600 - 30 = 570 s left, shown as 09:30.
    s.Wait(30.0);
    EXPECT_EQ(a.label->text, "09:30");
    EXPECT_EQ(b.label->text, "09:30");
    EXPECT_TRUE(b.lock->ActiveSelf());
    EXPECT_FALSE(b.button->interactable);
    EXPECT_TRUE(other.Available());
}

TEST(TimedRewardButton, ACooldownSurvivesARestart) {
    TimedScene s;
    {
        engine::Scene first(&s.platform);
        engine::GameObject* o = first.CreateObject("Timed");
        auto* button = o->AddComponent<engine::Button>();
        auto* timed = o->AddComponent<CountingRewardButton>();
        // The key stays at the component's default, which must equal the one Add passes, or the
        // second scene would not find this claim.
        timed->rewardButton = button;
        first.Tick(kDt);
        button->Click();
    }
    // The first scene is gone by now; only the platform's preferences and clock carry over. 600 -
    // 120 = 480 s remain.
    s.platform.clock.Advance(120.0);
    Timed t = s.Add();
    s.Tick();
    EXPECT_EQ(t.label->text, "08:00");
}

TEST(TimedRewardButton, AClockSetBackKeepsItLockedAndShowsMoreThanTheCooldown) {
    TimedScene s;
    Timed t = s.Add();
    s.Tick();
    t.button->Click();
    s.Wait(-90.0);
    EXPECT_FALSE(t.button->interactable);
    // The elapsed time is -90 s, so 600 + 90 = 690 s remain, shown as 11:30.
    EXPECT_EQ(t.label->text, "11:30");
}

// Times beyond the calendar (years 1 to 9999) would overflow the time since the claim.
TEST(TimedRewardButton, AStoredValueThatIsNoIntegerOrNoTimeCountsAsNone) {
    // The last two values lie one second outside the calendar on either side: the first second of
    // year 10000 and the last one before year 1. The two before them are the limits of a signed
    // 64-bit integer.
    const char* stored[] = {"",  "abc", "12x", " 12", "99999999999999999999999", "9223372036854775807",
                            "-9223372036854775808", "253402300800", "-62135596801"};
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        TimedScene s;
        s.platform.prefs.SetString("LAST_REWARD_TIME", text);
        Timed t = s.Add();
        s.Tick();
        EXPECT_TRUE(t.Available());
    }
    TimedScene s;
    // The number itself is a valid claim time and would lock the button if stored as text; under
    // an int key it counts as no claim.
    s.platform.prefs.SetInt("LAST_REWARD_TIME", static_cast<int>(s.Now()));  // not text
    Timed t = s.Add();
    s.Tick();
    EXPECT_TRUE(t.Available());
}

TEST(TimedRewardButton, AHiddenButtonRefreshesWhenShownAgain) {
    TimedScene s;
    Timed t = s.Add();
    s.Tick();
    t.button->Click();
    t.button->gameObject().SetActive(false);
    // The whole cooldown passes while the button's object is inactive, so its component gets no
    // refresh and the lock keeps its old flag.
    s.Wait(600.0);
    EXPECT_TRUE(t.lock->ActiveSelf()) << "not refreshed while hidden";
    t.button->gameObject().SetActive(true);
    s.Tick();
    EXPECT_TRUE(t.Available());
}

}  // namespace
