/*
 * Runs a chain of timed claims for the local day and mirrors it in preferences. Awake repairs the
 * waits, hooks the buttons and loads the state; from then on UiLoop reloads it from the store and
 * redraws on each pass. Because of that reload, a change to _currentIndex or _unlockUtc must be
 * saved at once or the next pass undoes it. A claim goes through OnClickClaim, which advances and
 * saves the chain before it grants the gems. An index equal to the step count means the chain is
 * complete.
 */
#include "game/services/SequentialFreeRewards.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiActions.h"
#include "game/state/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WhiteEffectManager.h"

ENGINE_REGISTER_COMPONENT(SequentialFreeRewards)

namespace {

// Stands in for a step that has no configured wait.
constexpr int DefaultWaitMinutes = 10;
// Keeps a zero or negative interval from making the refresh loop spin.
constexpr float MinRefreshInterval = 0.05f;
constexpr std::int64_t TicksPerMinute = 60 * engine::DateTime::kTicksPerSecond;

// The initializer is there for its side effect, registering the action by name during static
// initialization; the bool itself is not read.
[[maybe_unused]] const bool kChainActionsRegistered =
    engine::UiActions::Register<SequentialFreeRewards>("ForceResetToday", &SequentialFreeRewards::ForceResetToday);

// Stops at the calendar's last tick. The room left is compared before adding, so the sum cannot
// overflow; ticks must already lie within the calendar.
std::int64_t AddMinutes(std::int64_t ticks, int minutes) {
    const std::int64_t room = engine::DateTime::kMaxTicks - ticks;
    const std::int64_t add = static_cast<std::int64_t>(minutes) * TicksPerMinute;
    return add > room ? engine::DateTime::kMaxTicks : ticks + add;
}

// Up to the next whole second, never below zero.
std::int64_t CeilSeconds(std::int64_t ticks) {
    if (ticks <= 0) return 0;
    // Rounding up keeps a countdown at 1 until the moment has really come: a single remaining tick
    // still counts as one second.
    return (ticks + engine::DateTime::kTicksPerSecond - 1) / engine::DateTime::kTicksPerSecond;
}

// Assigns only a differing text, so the frequent refresh passes leave unchanged labels alone.
void SetText(engine::Text* label, const char* text) {
    if (label && label->text != text) label->text = text;
}

void Show(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void SequentialFreeRewards::Declare(engine::FieldList<SequentialFreeRewards>& f) {
    f.Field("Rewards", &SequentialFreeRewards::Rewards).AtLeastAsLongAs("steps").AtLeastAsLongAs("RewardTexts")
        .Field("RewardTexts", &SequentialFreeRewards::RewardTexts)
        .Field("steps", &SequentialFreeRewards::steps)
        .Field("waitMinutesPerStep", &SequentialFreeRewards::waitMinutesPerStep)
        .Field("uiRefreshInterval", &SequentialFreeRewards::uiRefreshInterval);
}

void SequentialFreeRewards::Awake() {
    // Goes first because loading may reset the chain, and a reset reads the first wait.
    SafeClampConfig();
    for (std::size_t i = 0; i < RewardTexts.size(); ++i)
        if (engine::Text* label = RewardTexts[i].Get())
            label->text = i < Rewards.size() ? std::to_string(Rewards[i]) : "0";
    HookButtons();
    LoadOrResetIfNewDay();
    EnsureUnlockTimeValid();
    RefreshUI();
}

void SequentialFreeRewards::OnEnable() {
    // Stops a loop still held, so that two never run side by side.
    if (_loop) engine::StopRoutine(*this, _loop);
    _loop = engine::StartRoutine(*this, UiLoop());
}

void SequentialFreeRewards::OnDisable() {
    if (_loop) engine::StopRoutine(*this, _loop);
    _loop = {};
}

void SequentialFreeRewards::OnApplicationPause(bool paused) {
    // On resume only: the day may have changed while the app slept.
    if (paused) return;
    LoadOrResetIfNewDay();
    EnsureUnlockTimeValid();
    RefreshUI();
}

void SequentialFreeRewards::ForceResetToday() {
    ResetForToday(scene().Platform().clock.LocalDateYyyyMmDd());
    RefreshUI();
}

engine::Routine SequentialFreeRewards::UiLoop() {
    // Read once for the routine's whole life.
    const float period = std::max(uiRefreshInterval, MinRefreshInterval);
    while (Enabled()) {
        // The date is checked on each pass, so a chain left open over midnight restarts without a
        // pause or relaunch.
        LoadOrResetIfNewDay();
        RefreshUI();
        co_await engine::WaitForSecondsRealtime(period);
    }
}

// Makes waitMinutesPerStep match steps in length and raises negative waits to 0. Three steps with
// waits {10, 20} get {10, 20, 10}; surplus entries are dropped.
void SequentialFreeRewards::SafeClampConfig() {
    const std::size_t count = steps.size();
    if (waitMinutesPerStep.size() == count) {
        for (int& wait : waitMinutesPerStep) wait = std::max(wait, 0);
        return;
    }
    std::vector<int> waits(count, DefaultWaitMinutes);
    for (std::size_t i = 0; i < count && i < waitMinutesPerStep.size(); ++i) waits[i] = std::max(waitMinutesPerStep[i], 0);
    waitMinutesPerStep = std::move(waits);
}

void SequentialFreeRewards::HookButtons() {
    // The listener holds a handle instead of this, because the button may outlive the chain; the
    // handle is checked on each click.
    engine::Ref<SequentialFreeRewards> self(this);
    for (int i = 0; i < StepCount(); ++i) {
        engine::Button* button = steps[static_cast<std::size_t>(i)].claimButton.Get();
        if (!button) continue;
        button->onClick.AddListener([self, i] {
            if (SequentialFreeRewards* chain = self.Get()) chain->OnClickClaim(i);
        });
    }
}

// Waits are measured in UTC, so a change of time zone does not shift an unlock; only the day key
// follows the local date.
std::int64_t SequentialFreeRewards::NowTicks() const {
    return scene().Platform().clock.UtcTicks();
}

// Compares the stored day with the local date and either resets the chain or reads index and
// unlock time into memory. A missing day key reads as empty, which differs from the date, so a
// first run takes the reset path.
void SequentialFreeRewards::LoadOrResetIfNewDay() {
    engine::PrefsStore& prefs = scene().Platform().prefs;
    const std::string today = scene().Platform().clock.LocalDateYyyyMmDd();
    if (prefs.GetStringView(KEY_DAY, "") != today) {
        ResetForToday(today);
        return;
    }
    // The upper bound is the step count itself, not the last index, since that value marks a
    // finished chain. It also fits an old index to a chain that has become shorter.
    _currentIndex = std::clamp(prefs.GetInt(KEY_INDEX, 0), 0, StepCount());

    // Read under a guard: anything but a positive tick count within the calendar is unset.
    const std::string_view text = prefs.GetStringView(KEY_UNLOCK_UTC_TICKS, "0");
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    // The whole string must be digits: a value such as "12x" stops before the end and is treated
    // as unset.
    auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    if (!text.empty() && ec == std::errc() && ptr == end && ticks > 0 && ticks <= engine::DateTime::kMaxTicks)
        _unlockUtc = ticks;
    else
        _unlockUtc.reset();
}

// Writes all three keys together, so the next load finds today's date and keeps this state instead
// of resetting again.
void SequentialFreeRewards::ResetForToday(const std::string& today) {
    _currentIndex = 0;
    const int firstWait = waitMinutesPerStep.empty() ? 0 : std::max(waitMinutesPerStep.front(), 0);
    _unlockUtc = AddMinutes(NowTicks(), firstWait);
    engine::PrefsStore& prefs = scene().Platform().prefs;
    prefs.SetString(KEY_DAY, today);
    prefs.SetInt(KEY_INDEX, 0);
    prefs.SetString(KEY_UNLOCK_UTC_TICKS, std::to_string(*_unlockUtc));
    prefs.RequestSave();
}

// Gives the current step a full wait from now if no usable unlock time was loaded, and saves it so
// that the next reload agrees. Needs a loaded _currentIndex; for a finished chain the wait is 0.
void SequentialFreeRewards::EnsureUnlockTimeValid() {
    if (steps.empty() || _unlockUtc) return;
    _unlockUtc = AddMinutes(NowTicks(), GetWaitMinutes(_currentIndex));
    SaveState();
}

int SequentialFreeRewards::GetWaitMinutes(int index) const {
    if (index < 0 || index >= static_cast<int>(waitMinutesPerStep.size())) return 0;
    return std::max(waitMinutesPerStep[static_cast<std::size_t>(index)], 0);
}

void SequentialFreeRewards::SaveState() {
    engine::PrefsStore& prefs = scene().Platform().prefs;
    prefs.SetInt(KEY_INDEX, _currentIndex);
    // 0 stands for unset, because loading accepts only positive ticks.
    prefs.SetString(KEY_UNLOCK_UTC_TICKS, std::to_string(_unlockUtc.value_or(0)));
    prefs.RequestSave();
}

bool SequentialFreeRewards::IsCurrentStepReadyToClaim() const {
    if (_currentIndex < 0 || _currentIndex >= StepCount()) return false;
    return !_unlockUtc || NowTicks() >= *_unlockUtc;
}

void SequentialFreeRewards::FormatTime(std::int64_t ticks, char (&out)[16]) {
    const std::int64_t s = CeilSeconds(ticks);
    // A span of 125.2 seconds rounds up to 126 and reads 02:06.
    std::snprintf(out, sizeof out, "%02lld:%02lld", static_cast<long long>(s % 3600 / 60), static_cast<long long>(s % 60));
}

// Derives the whole display from _currentIndex and the unlock time. Steps before the index are
// claimed, the one at the index is claimable or counting down, and later ones are locked. Exactly
// one of the three state objects is shown per step.
void SequentialFreeRewards::RefreshUI() {
    const int count = StepCount();
    if (count == 0) return;
    const bool complete = _currentIndex >= count;
    const bool ready = IsCurrentStepReadyToClaim();
    // Once per pass, in whole seconds, so every countdown of the pass agrees.
    std::int64_t remaining = 0;
    if (!complete && _unlockUtc) remaining = CeilSeconds(*_unlockUtc - NowTicks()) * engine::DateTime::kTicksPerSecond;

    // Accumulates over the loop, so the steps must be visited in ascending order. With waits {10,
    // 20} and 4 minutes left on step 0, step 0 reads 04:00 and step 1 reads 24:00.
    std::int64_t later = remaining;
    for (int i = 0; i < count; ++i) {
        RewardStep& step = steps[static_cast<std::size_t>(i)];
        const bool claimed = complete || i < _currentIndex;
        const bool claimable = !complete && i == _currentIndex && ready;
        const bool locked = !claimed && !claimable;

        Show(step.claimedObject.Get(), claimed);
        Show(step.claimableObject.Get(), claimable);
        Show(step.lockObject.Get(), locked);
        if (engine::Button* button = step.claimButton.Get()) button->interactable = claimable;

        if (claimed) {
            SetText(step.timeText.Get(), "Claimed");
        } else if (claimable) {
            SetText(step.timeText.Get(), "Ready");
        } else {
            // A later step waits for the current one and for every wait up to its own.
            if (i > _currentIndex) later += static_cast<std::int64_t>(GetWaitMinutes(i)) * TicksPerMinute;
            char text[16];
            FormatTime(i > _currentIndex ? later : remaining, text);
            SetText(step.timeText.Get(), text);
        }
    }
}

void SequentialFreeRewards::OnClickClaim(int index) {
    // Tested again at the click, since the button's state dates from the last refresh. Once a
    // claim has moved the index on, a second click on the same step ends here.
    if (index != _currentIndex || !IsCurrentStepReadyToClaim()) return;
    if (index == StepCount() - 1) {
        // The old unlock time may stay: the index alone marks the chain as finished.
        _currentIndex = StepCount();
    } else {
        ++_currentIndex;
        // The index has already advanced, so this is the next step's own wait: with {10, 20},
        // claiming step 0 unlocks step 1 in 20 minutes.
        _unlockUtc = AddMinutes(NowTicks(), GetWaitMinutes(_currentIndex));
    }
    // Saved before the gems are granted, so the claim is on record even for a step without an
    // amount.
    SaveState();
    RefreshUI();

    // The scene data gives an amount per step; a step without one grants nothing.
    if (index >= static_cast<int>(Rewards.size())) return;
    const int amount = Rewards[static_cast<std::size_t>(index)];
    if (WhiteEffectManager* white = WhiteEffectManager::Instance) white->On();
    GameManager* gm = GameManager::Instance;
    // Each manager may be absent: without a game manager the reward display gets a null icon and
    // no cash is added.
    if (UIManager* ui = UIManager::Instance) ui->Reward_Add(gm ? gm->ICON_GEM : nullptr, true, std::to_string(amount));
    if (gm) gm->Add_Cash(amount);
}
