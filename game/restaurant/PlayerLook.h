#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"

// Billboard for world-space labels: the forward axis points from the player camera
// through the label, so the label faces the camera unmirrored.
class PlayerLook : public engine::Component {
    ENGINE_COMPONENT(PlayerLook, engine::Component)
public:
    void Update() override;

private:
    // The poses the last turn was worked out from: while neither the label nor the camera
    // has moved since, the same turn would change nothing.
    std::uint64_t cameraKey_ = 0;
    std::uint32_t cameraStamp_ = 0;
    std::uint32_t ownStamp_ = 0;
    bool turned_ = false;
};
