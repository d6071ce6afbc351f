/*
 * Builds the matrix that carries the unit cube onto a box, and reads its eight world corners back
 * from it.
 */
#include "engine/nav/NavBox.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

NavBox NavBox::FromCentre(glm::vec3 centre, glm::vec3 halfExtents, float yawDegrees) {
    // Each glm call multiplies on the right, so points are scaled, then turned, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), centre);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    m = glm::scale(m, halfExtents);
    return NavBox{m};
}

NavBox NavBox::FromMatrix(const glm::mat4& world, glm::vec3 halfExtents, glm::vec3 localCentre) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localCentre);
    local = glm::scale(local, halfExtents);
    // The extents are in object space, so a world scale of 2 turns halfExtents of 1 into a box 4
    // wide.
    return NavBox{world * local};
}

std::array<glm::vec3, 8> NavBox::Corners() const {
    std::array<glm::vec3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        // For example, i = 5 (binary 101) is (+1, -1, +1).
        const glm::vec4 local((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f,
                              (i & 4) ? 1.0f : -1.0f, 1.0f);
        corners[i] = glm::vec3(toWorld * local);
    }
    return corners;
}

bool NavBox::IsFinite() const {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(toWorld[c][r])) return false;
    return true;
}

}  // namespace engine
