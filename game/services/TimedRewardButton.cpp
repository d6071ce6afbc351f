/*
 * Gates a button behind a cooldown whose start time is kept in the preferences. Update calls
 * RefreshState, which reads the stored time once and derives the button, the lock object and the
 * label from it. A click runs GiveReward, which subclasses override, then stores the present time
 * and refreshes. No claim time is cached in the object, so a change to the key by another button
 * shows at the next refresh.
 */
#include "game/services/TimedRewardButton.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(TimedRewardButton)

namespace {

constexpr const char* ReadyText = "획득 가능";
// Unix seconds of 0001-01-01 and of 9999-12-31 23:59:59: a stored claim outside them is
// no time at all, and the time since it would overflow.
constexpr std::int64_t kFirstTime = -62135596800LL;
constexpr std::int64_t kLastTime = 253402300799LL;

}  // namespace

void TimedRewardButton::Declare(engine::FieldList<TimedRewardButton>& f) {
    f.Field("rewardButton", &TimedRewardButton::rewardButton).Required()
        .Field("lockObject", &TimedRewardButton::lockObject).Required()
        .Field("timeText", &TimedRewardButton::timeText)
        .Field("rewardCooldownMinutes", &TimedRewardButton::rewardCooldownMinutes)
        .Field("LAST_REWARD_TIME_KEY", &TimedRewardButton::LAST_REWARD_TIME_KEY);
}

void TimedRewardButton::Start() {
    if (engine::Button* button = rewardButton.Get()) {
        // The button may outlive this component; the handle reads null then.
        engine::Ref<TimedRewardButton> self(this);
        button->onClick.AddListener([self] {
            if (TimedRewardButton* b = self.Get()) b->OnRewardButtonClicked();
        });
    }
    RefreshState();
}

void TimedRewardButton::Update() {
    RefreshState();
}

void TimedRewardButton::GiveReward() {
    engine::Log::Info("보상 지급!");
}

// One read of the stored time feeds both the ready test and the countdown, so button, lock and
// label describe the same claim.
void TimedRewardButton::RefreshState() {
    const std::optional<std::int64_t> stored = StoredTime();
    const bool ready = CanReceiveReward(stored);
    if (engine::Button* button = rewardButton.Get()) button->interactable = ready;
    if (engine::GameObject* lock = lockObject.Get())
        if (lock->ActiveSelf() == ready) lock->SetActive(!ready);
    UpdateTimeText(ready, stored);
}

void TimedRewardButton::OnRewardButtonClicked() {
    // Checked afresh, because another button with the same key may have started the cooldown since
    // the last refresh.
    if (!CanReceiveReward(StoredTime())) return;
    GiveReward();
    // The cooldown starts at the press, whether or not an ad could be shown or was watched.
    SaveCurrentTime();
    RefreshState();
}

std::int64_t TimedRewardButton::NowUnixSeconds() const {
    return scene().Platform().clock.UtcUnixSeconds();
}

// Reads the claim time strictly: trailing characters, an empty text or a time outside the calendar
// give none, which CanReceiveReward treats as ready.
std::optional<std::int64_t> TimedRewardButton::StoredTime() const {
    engine::PrefsStore& prefs = scene().Platform().prefs;
    if (!prefs.HasKey(LAST_REWARD_TIME_KEY)) return std::nullopt;
    const std::string text = prefs.GetString(LAST_REWARD_TIME_KEY);
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    if (value < kFirstTime || value > kLastTime) return std::nullopt;
    return value;
}

// The limit is inclusive: with a 10-minute cooldown, 599 seconds give about 9.98 minutes and stay
// locked, while 600 give 10 and unlock. A missing claim is ready at once.
bool TimedRewardButton::CanReceiveReward(const std::optional<std::int64_t>& stored) const {
    if (!stored) return true;
    const double minutes = static_cast<double>(NowUnixSeconds() - *stored) / 60.0;
    return minutes >= static_cast<double>(rewardCooldownMinutes);
}

// Cooldown in seconds less the time elapsed, held at zero: 10 minutes with 150 seconds gone leaves
// 450, shown as 07:30.
float TimedRewardButton::GetRemainingSeconds(const std::optional<std::int64_t>& stored) const {
    if (!stored) return 0.0f;
    const float remaining = rewardCooldownMinutes * 60.0f - static_cast<float>(NowUnixSeconds() - *stored);
    return remaining < 0.0f ? 0.0f : remaining;
}

void TimedRewardButton::UpdateTimeText(bool canReceive, const std::optional<std::int64_t>& stored) {
    engine::Text* label = timeText.Get();
    if (!label) return;
    if (canReceive) {
        if (label->text != ReadyText) label->text = ReadyText;
        return;
    }
    const float r = GetRemainingSeconds(stored);
    // Minutes are not wrapped at the hour: a 90-minute cooldown reads 90:00.
    const long long minutes = static_cast<long long>(std::floor(r / 60.0f));
    const long long seconds = static_cast<long long>(std::floor(std::fmod(r, 60.0f)));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes, seconds);
    // Written only when it changes: this runs every frame.
    if (label->text != buffer) label->text = buffer;
}

// Stores plain decimal seconds, the one form StoredTime accepts, and overwrites the previous
// claim. The buffer holds the longest 64-bit value with its sign and terminator.
void TimedRewardButton::SaveCurrentTime() {
    engine::PrefsStore& prefs = scene().Platform().prefs;
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(NowUnixSeconds()));
    prefs.SetString(LAST_REWARD_TIME_KEY, buffer);
    prefs.RequestSave();
}
