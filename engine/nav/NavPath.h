#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class NavPathStatus {
    None,      // start or destination has no mesh near it
    Complete,  // reaches the destination (or its nearest point on the mesh)
    Partial,   // destination unreachable: ends at the nearest reachable point
};

// A straight path: corners from the (snapped) start to the path's end.
struct NavPath {
    std::vector<glm::vec3> corners;
    NavPathStatus status = NavPathStatus::None;

    float Length() const;
};

}  // namespace engine
