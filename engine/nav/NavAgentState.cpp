/*
 * Keeps one agent's position, yaw and path, and advances them along the path's corners. Warp must
 * put the agent on a mesh before SetDestination will route it; SetDestination then fills the
 * corners and their remaining lengths, and each Step consumes corners through nextCorner_. The
 * path status outlives arrival: it stays set until the path is cleared or searched anew.
 */
#include "engine/nav/NavAgentState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

namespace engine {
namespace {

// Destinations are re-sent every frame, usually bit-identical; a millimetre of slack
// absorbs a target recomputed through a transform without hiding a real move.
constexpr float kSameDestinationDistance = 1e-3f;
constexpr size_t kReservedCorners = 32;

// Result lies in [-180, 180): 190 becomes 370, then 10, then -170.
float WrapDegrees(float angle) {
    angle = std::fmod(angle + 180.0f, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle - 180.0f;
}

}  // namespace

NavAgentState::NavAgentState(const NavMesh* mesh) : mesh_(mesh) {
    corners_.reserve(kReservedCorners);
    lengthAfter_.reserve(kReservedCorners);
}

void NavAgentState::SetMesh(const NavMesh* mesh) {
    // The mesh is not owned, so it must outlive its use here.
    mesh_ = mesh;
    ResetPath();
    onMesh_ = false;
}

glm::quat NavAgentState::Rotation() const {
    return glm::angleAxis(glm::radians(yawDegrees_), glm::vec3(0.0f, 1.0f, 0.0f));
}

bool NavAgentState::Warp(glm::vec3 position) {
    ResetPath();
    velocity_ = glm::vec3(0.0f);
    const auto placed = mesh_ ? mesh_->SamplePosition(position, mesh_->Settings().placementRadius) : std::nullopt;
    onMesh_ = placed.has_value();
    position_ = placed.value_or(position);
    return onMesh_;
}

bool NavAgentState::SameDestination(glm::vec3 a, glm::vec3 b) const {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) <= kSameDestinationDistance * kSameDestinationDistance;
}

bool NavAgentState::SetDestination(glm::vec3 destination) {
    if (!enabled_ || !onMesh_ || !mesh_) return false;
    if (hasDestination_ && SameDestination(destination, destination_)) return HasPath();

    hasDestination_ = true;
    destination_ = destination;
    ++pathComputations_;
    status_ = mesh_->FindPath(position_, destination, corners_);
    if (status_ == NavPathStatus::None || corners_.empty()) {
        // ClearPath, unlike ResetPath, leaves hasDestination_ set, so sending the same unreachable
        // point again returns false at the check above without another search or warning.
        ClearPath();
        char message[128];
        std::snprintf(message, sizeof message, "[Nav] no navigation mesh near destination (%.2f, %.2f, %.2f)",
                      destination.x, destination.y, destination.z);
        Log::Warning(message);
        return false;
    }
    lengthAfter_.assign(corners_.size(), 0.0f);
    // Summed from the end backwards: legs of 3 and 4 give {7, 4, 0}. A single corner skips the
    // loop.
    for (size_t i = corners_.size() - 1; i-- > 0;)
        lengthAfter_[i] = lengthAfter_[i + 1] + glm::distance(corners_[i], corners_[i + 1]);
    // Corner 0 is the snapped start, where the agent already stands.
    nextCorner_ = 1;
    return true;
}

bool NavAgentState::HasPathFor(glm::vec3 destination) const {
    return PathMatchesDestination() && SameDestination(destination, destination_);
}

void NavAgentState::ClearPath() {
    status_ = NavPathStatus::None;
    corners_.clear();
    lengthAfter_.clear();
    nextCorner_ = 0;
}

void NavAgentState::ResetPath() {
    ClearPath();
    hasDestination_ = false;
}

float NavAgentState::RemainingDistance() const {
    // After arrival nextCorner_ equals the corner count while HasPath is still true, so the index
    // needs its own check.
    if (!HasPath() || nextCorner_ >= corners_.size()) return 0.0f;
    return glm::distance(position_, corners_[nextCorner_]) + lengthAfter_[nextCorner_];
}

void NavAgentState::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        ResetPath();
        velocity_ = glm::vec3(0.0f);
    }
}

void NavAgentState::Step(float dt) {
    velocity_ = glm::vec3(0.0f);
    // Velocity is already zeroed, so an idle agent reports no movement. The negated test also
    // turns away a NaN dt, and a zero one that would divide by zero below.
    if (!enabled_ || !onMesh_ || !HasPath() || !(dt > 0.0f)) return;

    const glm::vec3 start = position_;
    float budget = speed * dt;
    glm::vec3 heading(0.0f);
    // Distance left over at a corner carries into the next leg: with a budget of 0.35 and a corner
    // 0.2 ahead, 0.15 is walked beyond it.
    while (budget > 0.0f && nextCorner_ < corners_.size()) {
        const glm::vec3 target = corners_[nextCorner_];
        const glm::vec3 toTarget = target - position_;
        const float distance = glm::length(toTarget);
        // A zero-length leg keeps the previous heading instead of dividing by zero.
        if (distance > 0.0f) heading = toTarget / distance;
        if (distance <= budget) {
            position_ = target;  // exact, so the path's end is reached exactly
            budget -= distance;
            ++nextCorner_;
        } else {
            position_ += heading * budget;
            budget = 0.0f;
        }
    }
    // Net displacement over the step, so rounding a corner or arriving gives less than `speed`.
    velocity_ = (position_ - start) / dt;
    if (updateRotation) TurnToward(heading, dt);
}

void NavAgentState::TurnToward(glm::vec3 direction, float dt) {
    // A zero or purely vertical heading has no yaw to turn to.
    if (direction.x * direction.x + direction.z * direction.z < 1e-8f) return;
    const float wanted = glm::degrees(std::atan2(direction.x, direction.z));
    // Wrapping picks the shorter turn: from 170 to -170 is +20, not -340.
    const float delta = WrapDegrees(wanted - yawDegrees_);
    // A negative speed would swap the bounds of the clamp below, which needs low <= high.
    const float maxTurn = std::max(0.0f, angularSpeed) * dt;
    yawDegrees_ = WrapDegrees(yawDegrees_ + std::clamp(delta, -maxTurn, maxTurn));
}

}  // namespace engine
