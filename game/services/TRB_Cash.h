#pragma once
#include "engine/core/GameObject.h"
#include "game/services/TimedRewardButton.h"

// Timed reward button for gems: the shop's gem ad.
class TRB_Cash : public TimedRewardButton {
    ENGINE_COMPONENT(TRB_Cash, TimedRewardButton)
protected:
    void GiveReward() override;
};
