/*
 * Adds a box-kind ShapeRenderer to the given object; fields other than size and centre keep the
 * component's defaults.
 */
#include "tests/support/ModelShapes.h"

#include "engine/render/ShapeRenderer.h"

namespace fixture {

void AddBox(engine::GameObject& model, const glm::vec3& size, const glm::vec3& center) {
    auto* shape = model.AddComponent<engine::ShapeRenderer>();
    shape->shape = engine::ShapeKind::Box;
    shape->size = size;
    shape->center = center;
}

}  // namespace fixture
