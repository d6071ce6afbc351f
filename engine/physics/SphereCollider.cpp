/*
 * Turns the collider's local sphere into world space: the full matrix moves the centre, and the
 * longest matrix column scales the radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(SphereCollider)

WorldShape SphereCollider::GetWorldShape() const {
    const glm::mat4& m = transform().LocalToWorld();
    const float scale = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    WorldShape s;
    s.kind = WorldShape::Kind::Sphere;
    s.center = glm::vec3(m * glm::vec4(center, 1.0f));
    // A negative radius counts by its size: -0.5 at scale 2 gives 1.
    s.radius = std::abs(radius) * scale;
    return s;
}

}  // namespace engine
