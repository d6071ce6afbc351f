#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavPath.h"

namespace engine {

// One navigation mesh for all floors, and the queries on it. Queries reuse internal
// buffers, so a mesh is used from one thread (the main loop) only.
class NavMesh {
public:
    NavMesh();  // empty: every query fails
    ~NavMesh();
    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    bool IsEmpty() const;
    int PolygonCount() const;
    const NavMeshSettings& Settings() const { return settings_; }

    // Nearest point of the mesh whose true 3D distance from `point` is at most `radius`.
    std::optional<glm::vec3> SamplePosition(glm::vec3 point, float radius) const;
    // Whether the mesh passes within the settings' onMeshTolerance of `point`.
    bool IsOnMesh(glm::vec3 point) const;

    // Ends off the mesh snap to their nearest mesh point (within destinationSearchRadius).
    // An unreachable destination gives the partial path to the nearest reachable point.
    NavPath FindPath(glm::vec3 from, glm::vec3 to) const;
    // Same, into a caller's buffer (no allocation once it has grown).
    NavPathStatus FindPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) const;

    // Opaque outside engine/nav.
    struct Detour;

private:
    friend class NavMeshBuilder;

    NavMeshSettings settings_;
    std::unique_ptr<Detour> detour_;
};

}  // namespace engine
