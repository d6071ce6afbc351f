#pragma once
#include <string>

namespace engine {

// What a rewarded ad hands back when the viewer has earned the reward.
struct AdReward {
    double amount = 0.0;
    std::string type;
};

}  // namespace engine
