#pragma once
#include <string>
#include <string_view>

namespace engine {

// Ad unit ids that override the game's own, one per format; an empty one keeps the
// game's. They belong to the deployment's ad account, so they are never logged.
struct AdUnitIds {
    std::string banner;
    std::string interstitial;
    std::string rewarded;

    // The network's form for app ad units: "ca-app-pub-", 16 digits, '/', 10 digits.
    static bool IsWellFormed(std::string_view id);
    // From BURGER_AD_BANNER_ID, BURGER_AD_INTERSTITIAL_ID and BURGER_AD_REWARDED_ID.
    // A value that is not well formed is dropped with a warning naming the variable.
    static AdUnitIds FromEnvironment();
};

}  // namespace engine
