#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"

// Billboard for world-space labels: the forward axis points from the player camera
// through the label, so the label faces the camera unmirrored.
class PlayerLook : public engine::Component {
    ENGINE_COMPONENT(PlayerLook, engine::Component)
public:
    void Update() override;
};
