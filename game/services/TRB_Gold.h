#pragma once
#include "engine/core/GameObject.h"
#include "game/services/TimedRewardButton.h"

// Timed reward button for coins: the shop's coin ad.
class TRB_Gold : public TimedRewardButton {
    ENGINE_COMPONENT(TRB_Gold, TimedRewardButton)
protected:
    void GiveReward() override;
};
