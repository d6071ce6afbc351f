#pragma once
#include "engine/nav/NavShape.h"

namespace engine {

// Carves a hole in the walkable surfaces under and around the box.
class NavObstacle : public NavShape {
    ENGINE_COMPONENT(NavObstacle, NavShape)
public:
    bool IsObstacle() const override { return true; }
};

}  // namespace engine
