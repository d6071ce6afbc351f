#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"  // Component.h alone leaves GameObject incomplete
#include "engine/nav/NavAgentState.h"
#include "engine/nav/NavPath.h"

namespace engine {

class NavMesh;

// Moves its object along the scene's navigation mesh (no avoidance between agents).
// Game code sets the destination every frame; the path is searched only when it
// changes. Switching the component off (or hiding its object) stops the agent where it
// is, drops its path and forgets its destination; switching it on places it on the mesh
// at its object's position. Moving the object by hand while the agent is on does the
// same as Warp.
class NavMeshAgent : public Component {
    ENGINE_COMPONENT(NavMeshAgent, Component)
public:
    static void Declare(FieldList<NavMeshAgent>& f);

    float speed = 3.5f;           // m/s
    float angularSpeed = 120.0f;  // degrees/s
    bool updateRotation = true;   // turn the object along its movement

    // False while off, off the mesh, or with no mesh near the destination.
    bool SetDestination(const glm::vec3& destination);
    glm::vec3 Destination() const { return state_.Destination(); }
    void ResetPath() { state_.ResetPath(); }
    bool HasPath() const { return state_.HasPath(); }
    // Whether the current path was searched for this destination.
    bool HasPathFor(const glm::vec3& destination) const { return state_.HasPathFor(destination); }
    NavPathStatus PathStatus() const { return state_.PathStatus(); }
    // Length of the path still ahead; 0 with no path (and while off).
    float RemainingDistance() const { return state_.RemainingDistance(); }
    glm::vec3 Velocity() const { return state_.Velocity(); }

    // Moves the object to the nearest mesh point (within the mesh's placement radius)
    // and forgets path and destination. With no mesh near, the object goes to `position`
    // and the agent is off the mesh until warped again.
    bool Warp(const glm::vec3& position);
    bool IsOnNavMesh() const { return state_.IsOnNavMesh(); }

    int PathComputationCount() const { return state_.PathComputationCount(); }

    void OnEnable() override;
    void OnDisable() override;

    // For NavSystem.
    void NavStep(float dt);
    void PlaceOn(const NavMesh& mesh);

private:
    void FollowTransform();
    void WritePosition();

    NavAgentState state_;
    glm::vec3 writtenPosition_{0.0f};
};

}  // namespace engine
