#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace fixture {

// Gives a model object a box-shaped renderer of `size` centred at `center` (local).
void AddBox(engine::GameObject& model, const glm::vec3& size, const glm::vec3& center);

}  // namespace fixture
