#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

namespace fixture {

// A UI rectangle of `size` under `parent`, stretched between the two anchors, its centre
// `position` from theirs.
engine::RectTransform* UiRect(engine::Scene& s, const std::string& name, engine::Transform* parent,
                              glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                              glm::vec2 position = {0.0f, 0.0f});

}  // namespace fixture
