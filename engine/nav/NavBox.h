#pragma once
#include <array>

#include <glm/glm.hpp>

namespace engine {

// A box shape fed to the navigation mesh build: the cube [-1, 1]^3 carried into the
// world by `toWorld`, so a yawed box and an arbitrary object matrix are one case.
struct NavBox {
    glm::mat4 toWorld{1.0f};

    // Yaw turns about +Y (right-handed), the same sense as an agent's yaw.
    static NavBox FromCentre(glm::vec3 centre, glm::vec3 halfExtents, float yawDegrees = 0.0f);
    // A box of `halfExtents` around `localCentre` in the space of `world` (an object's matrix).
    static NavBox FromMatrix(const glm::mat4& world, glm::vec3 halfExtents,
                             glm::vec3 localCentre = glm::vec3(0.0f));

    // Corner i has local coordinates (bit0 ? +1 : -1, bit1 ? +1 : -1, bit2 ? +1 : -1).
    std::array<glm::vec3, 8> Corners() const;
    // False for non-finite matrices, which would poison the whole build.
    bool IsFinite() const;
};

}  // namespace engine
