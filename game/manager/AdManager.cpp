#include "game/manager/AdManager.h"

ENGINE_REGISTER_COMPONENT(AdManager)

bool AdManager::ShowRewarded(RewardCallback) {
    // Filled in with the ad network.
    return false;
}
