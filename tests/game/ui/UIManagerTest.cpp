/*
 * Runs UIManager's HUD methods against a launched test restaurant and reads the results back from
 * the label texts, colours, alphas, scales and active flags that the Hud helper exposes. Time
 * moves only when a test ticks the scene, in steps of 1/64 s, so each timed check is a frame count
 * placed just before or just after the moment it is about. Most tests build a HudScene; the hint
 * test launches its own fixture because it needs a chosen device language. Tables of cases get a
 * fresh scene per case where leftover state could disturb the next one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/AssetDb.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "engine/ui/UiActions.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"
#include "game/services/SequentialFreeRewards.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"
#include "game/services/TimedRewardButton.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Hud.h"

using nlohmann::json;

namespace {

// A power of two, so adding up frames in floats stays exact: 8 frames are precisely 0.125 s and 32
// are 0.5 s.
constexpr float kDt = 1.0f / 64;

void Tick(engine::Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) scene.Tick(kDt);
}

// Whole frames of 1/64 s in `seconds`, rounded down.
int FramesIn(float seconds) {
    // Cutting off the fraction keeps a wait on the early side of its moment: 9.475 s gives 606.4
    // and so 606 frames.
    return static_cast<int>(seconds * 64.0f);
}

const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Hands the same fixture back so that the launch can happen inside a member initializer.
fixture::GameFixture& Launched(fixture::GameFixture& f) {
    f.Launch();
    return f;
}

// The test restaurant's HUD, launched.
struct HudScene {
    // The order of these members matters, as they are initialised from top to bottom: the fixture
    // exists first, the HUD's initializer launches it, and only then is the scene reference taken.
    fixture::GameFixture f;
    fixture::Hud hud{Launched(f)};
    engine::Scene& scene = f.scene();
};

TEST(UIManagerNumberSet, AmountsShowThousandsAndMillionsWithTwoDecimals) {
    struct Case {
        int value;
        const char* text;
    };
    // The rows sit on both sides of each change of form: 999 stays plain and 1000 gets a K.
    // Negative amounts are written out in full at any size, down to INT_MIN, whose positive
    // counterpart does not fit in an int.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00K"},
        {1125, "1.13K"},  // a tie rounds up, where printf's round-half-even says 1.12K
        {1135, "1.14K"},
        {1004, "1.00K"},
        {1005, "1.01K"},  // a tie of the decimal value, although 1.005f lies just below it
        {1500, "1.50K"},
        {9995, "10.00K"},
        {999999, "1000.00K"},  // the millions form starts only at 1000000
        {1000000, "1.00M"},
        {1234567, "1.23M"},
        {1235000, "1.24M"},
        {INT_MAX, "2147.48M"},
        {-5, "-5"},
        {INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UIManager::Get_NumberSet(c.value), c.text);
    }
}

TEST(UIManagerCounters, ShowTheAmountsAndFlashGreenThenFadeBackToWhite) {
    HudScene s;
    auto& hud = s.hud;
    hud.ui->Set_Money(1500);
    hud.ui->Set_Cash(42);
    EXPECT_EQ(hud.moneyText->text, "1.50K");
    EXPECT_EQ(hud.cashText->text, "42");

    // The method pointer lets both counters go through one schedule, while the other label shows
    // that a flash touches just its own counter.
    struct Case {
        const char* name;
        void (UIManager::*flash)();
        engine::Text* label;
        engine::Text* other;
    };
    const Case cases[] = {{"coins", &UIManager::Anim_Get_Money, hud.moneyText, hud.cashText},
                          {"gems", &UIManager::Anim_Get_Cash, hud.cashText, hud.moneyText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (hud.ui->*c.flash)();
        EXPECT_EQ(c.label->color, kGreen);
        // In the second case this also relies on the first label having finished its fade back to
        // white.
        EXPECT_EQ(c.other->color, engine::Color::White());
        Tick(s.scene, 8);  // a second gain 0.125 s later starts over from green
        (hud.ui->*c.flash)();
        EXPECT_EQ(c.label->color, kGreen);
        // 20 frames, or 0.3125 s, after the first flash, which is the age at which the next check
        // finds the second one fading. Still pure green here means the first fade was replaced.
        Tick(s.scene, 12);  // 0.1875 s: within the second one's delay; the first would be fading
        EXPECT_EQ(c.label->color, kGreen);
        Tick(s.scene, 8);  // 0.3125 s: fading
        // Green and white differ in red and blue only, so a fade in progress shows as red between
        // 0 and 1 while the green channel stays at exactly 1.
        EXPECT_GT(c.label->color.r, 0.0f);
        EXPECT_LT(c.label->color.r, 1.0f);
        EXPECT_EQ(c.label->color.g, 1.0f);
        Tick(s.scene, 12);  // 0.5 s
        EXPECT_EQ(c.label->color, engine::Color::White());
    }
}

TEST(UIManagerToast, FadesAfterItsLengthOverTwoAndAHalfSeconds) {
    struct Case {
        const char* text;
        float delay;
    };
    // The delay is 0.4 s for each UTF-16 unit: 24 units give 9.6 s, 14 give 5.6 s, and two emoji
    // of 2 units each give 1.6 s. An empty text has no delay at all.
    const Case cases[] = {
        {"Not Enough Burger Makers", 9.6f},
        {"햄버거 생산기가 부족합니다", 5.6f},  // 14 UTF-16 units, not 38 bytes
        {"🍔🍔", 1.6f},                         // outside the basic plane: 2 units each
        {"", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HudScene s;
        auto& hud = s.hud;
        hud.ui->AlarmStart(c.text);
        EXPECT_TRUE(hud.toast->ActiveSelf());
        EXPECT_EQ(hud.toastText->text, c.text);
        EXPECT_EQ(hud.toastGroup->alpha, 1.0f);
        EXPECT_EQ(hud.toast->transform().LocalScale(), glm::vec3(2.0f));

        // 0.25 s, enough for the pop-in from scale 2 to scale 1 to end.
        Tick(s.scene, 16);
        EXPECT_EQ(hud.toast->transform().LocalScale(), glm::vec3(1.0f)) << "popped in within 0.2 s";
        // With a delay of 0 the fade has already run out during the 16 frames above, so there is
        // no waiting phase to look at.
        if (c.delay > 0.25f) {
            // Stops about 0.125 s before the fade, less the 16 frames already spent. For 9.6 s
            // that is 606 - 16 = 590 frames; the 24 that follow reach frame 630, or 9.84 s, just
            // past the fade's end at 9.8 s.
            Tick(s.scene, FramesIn(c.delay - 0.125f) - 16);
            EXPECT_EQ(hud.toastGroup->alpha, 1.0f) << "still waiting";
            Tick(s.scene, 8 + 16);  // past the delay and the 0.2 s fade
        }
        EXPECT_EQ(hud.toastGroup->alpha, 0.0f);
        EXPECT_TRUE(hud.toast->ActiveSelf()) << "stays shown at alpha 0";
    }
}

TEST(UIManagerToast, ANewToastRestartsThePopInAndTheFadeWithItsOwnDelay) {
    HudScene s;
    auto& hud = s.hud;
    hud.ui->AlarmStart("Hi!");  // would fade at 1.2 s
    // One second in, so the first toast is still waiting and its fade is pending when the second
    // one arrives.
    Tick(s.scene, 64);
    hud.ui->AlarmStart("Not Enough Burger Makers");
    EXPECT_EQ(hud.toastText->text, "Not Enough Burger Makers");
    EXPECT_EQ(hud.toast->transform().LocalScale(), glm::vec3(2.0f));
    Tick(s.scene, 32);  // 1.5 s: the first fade would be over
    EXPECT_EQ(hud.toastGroup->alpha, 1.0f);
    // Counted from the second toast: 9.85 s is 630 frames, of which 32 have passed.
    Tick(s.scene, FramesIn(9.6f + 0.25f) - 32);
    EXPECT_EQ(hud.toastGroup->alpha, 0.0f);
}

TEST(UIManagerShopAlert, LightsWhileATimedButtonIsReadyOrAChainStepIsClaimable) {
    struct Case {
        const char* name;
        // Timed buttons: whether each lock object is shown, and whether its panel is.
        std::vector<std::pair<bool, bool>> locks;
        // Chain steps: whether each claimable object is shown, and whether its panel is.
        std::vector<std::pair<bool, bool>> claimables;
        bool lit;
    };
    // Hiding works in opposite directions for the two kinds: a lock that cannot be seen means its
    // button is ready and lights the alert, while a claimable object that cannot be seen does not.
    // Visibility counts through the parents, so a hidden panel hides what is in it.
    const Case cases[] = {
        {"no buttons and no steps", {}, {}, false},
        {"every button in its cooldown", {{true, true}, {true, true}}, {}, false},
        {"a button out of its cooldown", {{true, true}, {false, true}}, {}, true},
        {"a lock under a hidden panel counts as hidden", {{true, false}}, {}, true},
        {"a claimable step", {{true, true}}, {{false, true}, {true, true}}, true},
        {"no step claimable", {{true, true}}, {{false, true}, {false, true}}, false},
        {"a claimable object under a hidden panel", {}, {{true, false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HudScene s;
        auto& hud = s.hud;
        json buttons = json::array();
        for (std::size_t i = 0; i < c.locks.size(); ++i) {
            auto* panel = s.scene.CreateObject("ButtonPanel" + std::to_string(i));
            auto* lock = s.scene.CreateObject("Lock" + std::to_string(i), &panel->transform());
            // Created outside the panel, so the button itself stays active when its panel is
            // hidden.
            auto* button = s.scene.CreateObject("Timed" + std::to_string(i));
            // The button keeps its lock shown exactly while its cooldown runs.
            const std::string key = "LAST_REWARD_TIME_" + std::to_string(i);
            engine::Platform& device = s.scene.Platform();
            // Storing the present time as the last reward starts the cooldown, in agreement with
            // the lock state set below. Each button has its own key, so one cooldown does not
            // affect another.
            if (c.locks[i].first) device.prefs.SetString(key, std::to_string(device.clock.UtcUnixSeconds()));
            s.f.Set(*button->AddComponent<TimedRewardButton>(), {{"lockObject", lock->name}, {"LAST_REWARD_TIME_KEY", key}});
            lock->SetActive(c.locks[i].first);
            panel->SetActive(c.locks[i].second);
            buttons.push_back(button->name);
        }
        json steps = json::array();
        for (std::size_t i = 0; i < c.claimables.size(); ++i) {
            auto* panel = s.scene.CreateObject("StepPanel" + std::to_string(i));
            auto* claimable = s.scene.CreateObject("Claimable" + std::to_string(i), &panel->transform());
            claimable->SetActive(c.claimables[i].first);
            panel->SetActive(c.claimables[i].second);
            steps.push_back({{"claimableObject", claimable->name}});
        }
        auto* chain = s.scene.CreateObject("Chain")->AddComponent<SequentialFreeRewards>();
        s.f.Set(*chain, {{"steps", steps}});
        // References are given by object name, which is why the loops above collect names and
        // number them to keep them unique.
        s.f.Set(*hud.ui, {{"TimedRewardButtons", buttons}, {"SFR", "Chain"}});

        // Starts from the opposite of the expected state, so the check passes only if the tick
        // really sets the alert.
        hud.shopAlert->SetActive(!c.lit);
        s.scene.Tick(kDt);
        EXPECT_EQ(hud.shopAlert->ActiveSelf(), c.lit);
    }
}

TEST(UIManagerHud, MarkerIndicatorAndBurstsShowWhatTheyAreGiven) {
    HudScene s;
    auto& hud = s.hud;
    hud.ui->MaxObject_On();
    EXPECT_TRUE(hud.maxObject->ActiveSelf());
    hud.ui->MaxObject_Off();
    EXPECT_FALSE(hud.maxObject->ActiveSelf());

    auto* icon = s.scene.Assets().Create<engine::Sprite>("Icon");
    hud.ui->EventWait_On(icon, 0.25f, 1.5f);
    EXPECT_TRUE(hud.eventWait->ActiveSelf());
    EXPECT_EQ(hud.eventWaitIcon->sprite, icon);
    // The second argument fills the bar and the third scales the icon.
    EXPECT_EQ(hud.eventWaitBar->fillAmount, 0.25f);
    EXPECT_EQ(hud.eventWaitIconObject->transform().LocalScale(), glm::vec3(1.5f));
    hud.ui->EventWait_Off();
    EXPECT_FALSE(hud.eventWait->ActiveSelf());

    hud.ui->Particle_MoneyGet(0.2f);
    // The coin burst's rate is a hundred times its argument, 0.2 giving 20, whereas the gem burst
    // below uses 7 as it is.
    EXPECT_FLOAT_EQ(hud.moneyGet->rate, 20.0f);
    EXPECT_EQ(hud.moneyGet->PlayCount(), 1);
    hud.ui->Particle_CashGet(7);
    EXPECT_EQ(hud.cashGet->rate, 7.0f);
    EXPECT_EQ(hud.cashGet->PlayCount(), 1);
}

TEST(UIManagerButtons, TheSceneButtonsReachTheCameraRenderAndTheGemShop) {
    HudScene s;
    auto& hud = s.hud;
    Tick(s.scene, 16);  // the pictures the start-up asked for are drawn first
    // Calls the method by its name, as a button in the scene does, so renaming the method breaks
    // this test.
    ASSERT_TRUE(engine::UiActions::Invoke(*hud.ui, "RT_Camera_Render", 0));
    // Exactly 1 is meaningful only because the start-up requests were drained above.
    for (engine::Camera* cam : hud.previewCameras) EXPECT_EQ(hud.previews->Get_PendingFrames(cam), 1);
    EXPECT_TRUE(engine::UiActions::Invoke(*hud.ui, "Click_Cash", 0));
}

TEST(UIManagerTutorial, ArrowsAndTheRealEnd) {
    HudScene s;
    auto& hud = s.hud;
    hud.ui->Set_Tutorial_Arrows(0);
    // The second call replaces the first: arrow 0 goes dark again as arrow 1 lights.
    hud.ui->Set_Tutorial_Arrows(1);
    EXPECT_FALSE(hud.arrows[0]->ActiveSelf());
    EXPECT_TRUE(hud.arrows[1]->ActiveSelf());
    EXPECT_FALSE(hud.arrows[2]->ActiveSelf());

    // Shown even though it was never hidden, and the hint line emptied.
    hud.buttonSet->SetActive(true);
    hud.ui->Set_Tutorial_Text("Take the burgers to the counter");
    hud.ui->Tutorial_Real_End();
    EXPECT_TRUE(hud.buttonSet->ActiveSelf());
    EXPECT_EQ(hud.hint->text, "");
}

TEST(UIManagerTutorial, FocusingShowsTheFirstHintAndFliesFromThePlayerToTheFocus) {
    struct Case {
        const char* language;
        const char* hint;
    };
    const Case cases[] = {{"ko_KR.UTF-8", "테이블을 구입하세요"}, {"en_US.UTF-8", "Buy a Table"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        fixture::GameFixture f({.language = c.language});
        f.Launch();
        fixture::Hud hud(f);
        // Read before the focusing starts, as the fly camera has to begin at this very point.
        const glm::vec3 player = f.Obj("Player")->transform().Position();

        hud.ui->Tutorial_Focusing();
        EXPECT_EQ(hud.hint->text, c.hint);
        EXPECT_TRUE(hud.flyCamera->ActiveSelf());
        EXPECT_FALSE(hud.canvas->gameObject().ActiveSelf());
        EXPECT_EQ(hud.flyCamera->transform().Position(), player);

        // 224 + 1 = 225 frames. The last of them has 224 / 64 = 3.5 s behind it, which is not yet
        // more than 3.5; the next has 225 / 64, about 3.516 s, and ends the flight.
        f.Tick(kDt, FramesIn(3.5f) + 1);
        EXPECT_TRUE(hud.flyCamera->ActiveSelf()) << "exactly 3.5 s had passed before this frame";
        f.Tick(kDt);  // the first frame with more than 3.5 s behind it
        EXPECT_FALSE(hud.flyCamera->ActiveSelf());
        EXPECT_TRUE(hud.canvas->gameObject().ActiveSelf());
        EXPECT_NE(hud.flyCamera->transform().Position(), player) << "it flew toward the focus";
    }
}

}  // namespace
