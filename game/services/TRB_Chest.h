#pragma once
#include "engine/core/GameObject.h"
#include "game/services/TimedRewardButton.h"

// Timed reward button for an outfit piece: the shop's chest for an ad.
class TRB_Chest : public TimedRewardButton {
    ENGINE_COMPONENT(TRB_Chest, TimedRewardButton)
protected:
    void GiveReward() override;
};
