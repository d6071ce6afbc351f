#pragma once
#include "engine/core/GameObject.h"

namespace engine {

// Clips everything below its object to its box, for drawing and for raycasts, without a
// graphic of its own.
class RectMask2D : public Component {
    ENGINE_COMPONENT(RectMask2D, Component)
};

}  // namespace engine
