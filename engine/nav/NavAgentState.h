#pragma once
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavPath.h"

namespace engine {

class NavMesh;

// The core of one walker on a navigation mesh, free of any scene. Game code sets the
// destination every frame; a path is searched only when the destination changes.
// There is no avoidance between walkers.
class NavAgentState {
public:
    explicit NavAgentState(const NavMesh* mesh = nullptr);

    float speed = 3.5f;           // m/s
    float angularSpeed = 120.0f;  // degrees/s; 0 never turns
    bool updateRotation = true;   // face along the movement

    // Forgets the path (it belonged to the old mesh); the agent is off the mesh until a
    // Warp places it.
    void SetMesh(const NavMesh* mesh);
    const NavMesh* Mesh() const { return mesh_; }

    glm::vec3 Position() const { return position_; }
    // 0 faces +Z; positive turns +Z toward +X (a right-handed turn about +Y).
    float YawDegrees() const { return yawDegrees_; }
    void SetYawDegrees(float yaw) { yawDegrees_ = yaw; }
    glm::quat Rotation() const;
    glm::vec3 Velocity() const { return velocity_; }

    // Placed on the mesh: it can be routed and moved.
    bool IsOnNavMesh() const { return onMesh_; }

    // Moves to the nearest mesh point within the mesh's placementRadius; with none the
    // agent stands at `position` off the mesh. Either way the path is cleared and the
    // destination forgotten, so the next SetDestination is routed even if unchanged.
    bool Warp(glm::vec3 position);

    // False when the agent is off, off the mesh, or no path leads anywhere near.
    bool SetDestination(glm::vec3 destination);
    bool HasDestination() const { return hasDestination_; }
    glm::vec3 Destination() const { return destination_; }
    void ResetPath();

    bool HasPath() const { return status_ != NavPathStatus::None; }
    bool PathMatchesDestination() const { return hasDestination_ && HasPath(); }
    // The current path was searched for this destination (within a millimetre).
    bool HasPathFor(glm::vec3 destination) const;
    NavPathStatus PathStatus() const { return status_; }
    // Corners of the whole path, the first being where it started.
    std::span<const glm::vec3> Corners() const { return corners_; }
    // Length of the path still ahead; 0 with no path.
    float RemainingDistance() const;

    // Off: no movement, no path, no remembered destination.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

    // Walks along the corners at `speed`, stopping exactly at the path's end.
    void Step(float dt);

    // Path searches made so far (tests check that an unchanged destination reuses its path).
    int PathComputationCount() const { return pathComputations_; }

private:
    bool SameDestination(glm::vec3 a, glm::vec3 b) const;
    void ClearPath();
    void TurnToward(glm::vec3 direction, float dt);

    const NavMesh* mesh_ = nullptr;
    glm::vec3 position_{0.0f};
    glm::vec3 velocity_{0.0f};
    float yawDegrees_ = 0.0f;
    bool onMesh_ = false;
    bool enabled_ = true;

    bool hasDestination_ = false;
    glm::vec3 destination_{0.0f};
    NavPathStatus status_ = NavPathStatus::None;
    std::vector<glm::vec3> corners_;
    std::vector<float> lengthAfter_;  // path length from corner i to the end
    size_t nextCorner_ = 0;
    int pathComputations_ = 0;
};

}  // namespace engine
