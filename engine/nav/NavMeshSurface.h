#pragma once
#include "engine/nav/NavShape.h"

namespace engine {

// Walkable: the box's upward faces within the slope limit are walked on.
class NavMeshSurface : public NavShape {
    ENGINE_COMPONENT(NavMeshSurface, NavShape)
public:
    bool IsObstacle() const override { return false; }
};

}  // namespace engine
