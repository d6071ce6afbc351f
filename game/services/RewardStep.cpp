/*
 * Binds a reward step's widget references to the field names used in scene data, so renaming a
 * string breaks saved scenes.
 */
#include "game/services/RewardStep.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void RewardStep::Declare(engine::FieldList<RewardStep>& f) {
    f.Field("timeText", &RewardStep::timeText)
        .Field("lockObject", &RewardStep::lockObject)
        .Field("claimableObject", &RewardStep::claimableObject)
        .Field("claimedObject", &RewardStep::claimedObject)
        .Field("claimButton", &RewardStep::claimButton);
}
