#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "game/RewardStep.h"

// The daily chain of free gem rewards.
class SequentialFreeRewards : public engine::Component {
    ENGINE_COMPONENT(SequentialFreeRewards, engine::Component)
public:
    static void Declare(engine::FieldList<SequentialFreeRewards>& f);

    // In chain order.
    std::vector<RewardStep> steps;
};
