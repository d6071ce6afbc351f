/*
 * Runs the base reward, then requests one shop chest purchase.
 */
#include "game/services/TRB_Chest.h"

#include "game/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(TRB_Chest)

void TRB_Chest::GiveReward() {
    TimedRewardButton::GiveReward();
    if (UIManager* ui = UIManager::Instance) ui->Shop_Chest_Buy(1);
}
