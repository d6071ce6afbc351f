/*
 * Couples a NavAgentState to its object's transform. Enabling places the agent on the scene's mesh
 * and registers it with NavSystem; NavStep then copies the public settings in, steps the state and
 * writes movement back. writtenPosition_ remembers the last position written, which is how
 * FollowTransform tells a move by game code from the agent's own.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/nav/NavSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshAgent)

namespace {

// Beyond float noise from the parent chain, a different position means game code moved it.
constexpr float kMovedByHand = 1e-4f;

// Uses the horizontal heading of the forward axis, so pitch does not count as yaw.
float YawOf(const Transform& t) {
    const glm::vec3 f = t.Forward();
    return std::atan2(f.x, f.z) * math::kRad2Deg;
}

}  // namespace

void NavMeshAgent::Declare(FieldList<NavMeshAgent>& f) {
    f.Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("updateRotation", &NavMeshAgent::updateRotation);
}

void NavMeshAgent::OnEnable() {
    NavSystem& nav = scene().System<NavSystem>();
    state_.SetEnabled(true);
    PlaceOn(nav.Mesh());
    nav.AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // Stops where it stands: the object keeps its position.
    state_.SetEnabled(false);
    if (NavSystem* nav = scene().FindSystem<NavSystem>()) nav->RemoveAgent(*this);
}

void NavMeshAgent::PlaceOn(const NavMesh& mesh) {
    state_.SetMesh(&mesh);
    state_.Warp(transform().Position());
    WritePosition();
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    // A hidden agent has not met the mesh yet.
    if (!state_.Mesh()) state_.SetMesh(&scene().System<NavSystem>().Mesh());
    const bool placed = state_.Warp(position);
    WritePosition();
    return placed;
}

bool NavMeshAgent::SetDestination(const glm::vec3& destination) {
    if (!IsActiveAndEnabled()) return false;
    // Must run before routing: a hand move noticed later would warp the agent and drop the new
    // path.
    FollowTransform();
    return state_.SetDestination(destination);
}

void NavMeshAgent::NavStep(float dt) {
    FollowTransform();
    state_.speed = speed;
    state_.angularSpeed = angularSpeed;
    state_.updateRotation = updateRotation;
    // Game code may have turned the walker while rotation was its own.
    if (updateRotation) state_.SetYawDegrees(YawOf(transform()));
    const float yawBefore = state_.YawDegrees();
    const glm::vec3 before = state_.Position();

    state_.Step(dt);

    if (state_.Position() != before) WritePosition();
    // The new rotation is pure yaw and replaces any pitch or roll, so it is written only after an
    // actual turn.
    if (updateRotation && state_.YawDegrees() != yawBefore)
        transform().SetRotation(math::AngleAxis(state_.YawDegrees(), math::kUp));
}

void NavMeshAgent::FollowTransform() {
    const glm::vec3 p = transform().Position();
    const glm::vec3 d = p - writtenPosition_;
    if (glm::dot(d, d) <= kMovedByHand * kMovedByHand) return;
    state_.Warp(p);
    WritePosition();
}

void NavMeshAgent::WritePosition() {
    transform().SetPosition(state_.Position());
    // Read back rather than copied from the state, since the parent chain may round it; the next
    // comparison then starts from what the transform really reports.
    writtenPosition_ = transform().Position();
}

}  // namespace engine
