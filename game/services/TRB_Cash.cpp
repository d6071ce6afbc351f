/*
 * Runs the base reward, then starts the shop's gem ad.
 */
#include "game/services/TRB_Cash.h"

#include "game/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(TRB_Cash)

void TRB_Cash::GiveReward() {
    TimedRewardButton::GiveReward();
    if (UIManager* ui = UIManager::Instance) ui->Shop_Cash_Ad();
}
