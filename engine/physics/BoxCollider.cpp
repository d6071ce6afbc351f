#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider)

WorldShape BoxCollider::GetWorldShape() const {
    const glm::mat4& m = transform().LocalToWorld();
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = glm::vec3(m * glm::vec4(center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 axis(m[i]);
        const float len = glm::length(axis);
        // A zero scale flattens the box along that axis; the axis itself stays a unit one.
        s.axes[i] = len > 0.0f ? axis / len : glm::vec3(i == 0, i == 1, i == 2);
        s.halfExtents[i] = std::abs(size[i]) * 0.5f * len;
    }
    return s;
}

}  // namespace engine
