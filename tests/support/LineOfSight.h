#pragma once
#include <initializer_list>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Scene;
class Transform;
}  // namespace engine

namespace fixture {

// The first shape the camera draws that stands between it and `target` (its object's
// path), or "" when the camera sees the point. Shapes under any of `ignored` are passed
// over; boxes are the shapes' world bounds, so the answer errs toward hidden.
std::string FirstShapeBetween(engine::Scene& scene, const engine::Camera& camera, const glm::vec3& target,
                              std::initializer_list<const engine::Transform*> ignored);

}  // namespace fixture
