/*
 * Registers the component and binds its reward chain to the field "steps".
 */
#include "game/SequentialFreeRewards.h"

ENGINE_REGISTER_COMPONENT(SequentialFreeRewards)

void SequentialFreeRewards::Declare(engine::FieldList<SequentialFreeRewards>& f) {
    f.Field("steps", &SequentialFreeRewards::steps);
}
