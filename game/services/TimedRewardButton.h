#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}

// A shop button usable once per cooldown. The last claim is kept as whole UTC Unix
// seconds under LAST_REWARD_TIME_KEY, so buttons sharing a key share one cooldown and
// the cooldown runs on across restarts.
class TimedRewardButton : public engine::Component {
    ENGINE_COMPONENT(TimedRewardButton, engine::Component)
public:
    static void Declare(engine::FieldList<TimedRewardButton>& f);

    void Start() override;
    // The state lives only in the preference store, so it is recomputed every frame.
    void Update() override;

    engine::Ref<engine::Button> rewardButton;
    // Shown exactly while the cooldown runs; the shop alert badge reads it.
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::Text> timeText;
    float rewardCooldownMinutes = 10.0f;
    std::string LAST_REWARD_TIME_KEY = "LAST_REWARD_TIME";

protected:
    // Starts the button's reward; the base only logs.
    virtual void GiveReward();

private:
    void RefreshState();
    void OnRewardButtonClicked();
    // Both take the stored claim time, read once per refresh.
    bool CanReceiveReward(const std::optional<std::int64_t>& stored) const;
    void SaveCurrentTime();
    float GetRemainingSeconds(const std::optional<std::int64_t>& stored) const;
    void UpdateTimeText(bool canReceive, const std::optional<std::int64_t>& stored);
    // The stored claim time; none when the key is missing or does not read as an integer.
    std::optional<std::int64_t> StoredTime() const;
    std::int64_t NowUnixSeconds() const;
};
