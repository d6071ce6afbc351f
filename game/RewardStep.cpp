/*
 * Declares the reward step's one field under its data name.
 */
#include "game/RewardStep.h"

void RewardStep::Declare(engine::FieldList<RewardStep>& f) {
    f.Field("claimableObject", &RewardStep::claimableObject);
}
