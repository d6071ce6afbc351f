#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A shop button usable once per cooldown.
class TimedRewardButton : public engine::Component {
    ENGINE_COMPONENT(TimedRewardButton, engine::Component)
public:
    static void Declare(engine::FieldList<TimedRewardButton>& f);

    // Shown exactly while the cooldown runs; the shop alert badge reads it.
    engine::Ref<engine::GameObject> lockObject;
};
