#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"

// A counter: a walk-in counter of the registry's Cashiers, or the drive-through counter.
class Cashier : public engine::Component {
    ENGINE_COMPONENT(Cashier, engine::Component)
public:
    // Filled in with the counters.
};
