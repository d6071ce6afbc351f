#pragma once
#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

// A collider's volume in world space: a sphere, or a box turned by `axes`.
struct WorldShape {
    enum class Kind { Sphere, Box };
    Kind kind = Kind::Sphere;
    glm::vec3 center{0.0f};
    float radius = 0.0f;              // sphere
    glm::mat3 axes{1.0f};             // box: unit axes as columns
    glm::vec3 halfExtents{0.0f};      // box

    Bounds Aabb() const;
    // Closed volumes: shapes that only touch overlap.
    bool Overlaps(const WorldShape& other) const;
};

bool SphereSphereOverlap(const glm::vec3& ca, float ra, const glm::vec3& cb, float rb);
bool SphereBoxOverlap(const glm::vec3& c, float r, const WorldShape& box);
// Separating-axis test of two turned boxes.
bool BoxBoxOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace engine
