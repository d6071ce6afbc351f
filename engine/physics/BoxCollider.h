#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box in the object's space, turned and scaled with the object.
class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider, Collider)
public:
    static void Declare(FieldList<BoxCollider>& f) {
        f.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
    }

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    WorldShape GetWorldShape() const override;
    void ShapeParams(glm::vec3& c, glm::vec3& extent) const override {
        c = center;
        extent = size;
    }
};

}  // namespace engine
