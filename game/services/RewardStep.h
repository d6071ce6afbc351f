#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}

// One step of the daily reward chain. Every field is optional: a missing one is skipped.
class RewardStep {
public:
    static void Declare(engine::FieldList<RewardStep>& f);

    // "Claimed", "Ready" or the countdown.
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> lockObject;
    // Shown while the step can be claimed; the shop alert badge reads it.
    engine::Ref<engine::GameObject> claimableObject;
    engine::Ref<engine::GameObject> claimedObject;
    // Interactable only while the step can be claimed.
    engine::Ref<engine::Button> claimButton;
};
