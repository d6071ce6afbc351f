/*
 * Registers the component and declares lockObject to the loader as an optional field.
 */
#include "game/ui/TimedRewardButton.h"

ENGINE_REGISTER_COMPONENT(TimedRewardButton)

void TimedRewardButton::Declare(engine::FieldList<TimedRewardButton>& f) {
    f.Field("lockObject", &TimedRewardButton::lockObject);
}
