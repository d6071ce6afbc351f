#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdNetwork.h"

// The game's one contact with the ad network; lives for the whole run.
class AdManager : public engine::Component {
    ENGINE_COMPONENT(AdManager, engine::Component)
public:
    using RewardCallback = std::function<void(const engine::AdReward&)>;

    static AdManager* Instance() { return instance_; }

    static void Declare(engine::FieldList<AdManager>&) {}

    // Shows the held rewarded ad; the callback runs only when the reward is earned.
    bool ShowRewarded(RewardCallback onRewardEarned);

private:
    static inline AdManager* instance_ = nullptr;
};
