/*
 * Runs the base reward, then starts the shop's coin ad.
 */
#include "game/services/TRB_Gold.h"

#include "game/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(TRB_Gold)

void TRB_Gold::GiveReward() {
    TimedRewardButton::GiveReward();
    if (UIManager* ui = UIManager::Instance) ui->Shop_Gold_Ad();
}
