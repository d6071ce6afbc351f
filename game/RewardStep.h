#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

// One step of the daily reward chain. Every field is optional: a missing one is skipped.
class RewardStep {
public:
    static void Declare(engine::FieldList<RewardStep>& f);

    // Shown while the step can be claimed; the shop alert badge reads it.
    engine::Ref<engine::GameObject> claimableObject;
};
