#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

namespace fixture {

// A centred UI rectangle of `size` under `parent`, stretched between the two anchors.
engine::RectTransform* UiRect(engine::Scene& s, const std::string& name, engine::Transform* parent,
                              glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size);

}  // namespace fixture
