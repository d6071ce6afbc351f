#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"

// The player's facade: hand stack, vehicle model, outfit models, ad pickups.
class Player : public engine::Component {
    ENGINE_COMPONENT(Player, engine::Component)
public:
    // Rebuilds the vehicle model from the hub's CurMover.
    void ChangedMover();
};
