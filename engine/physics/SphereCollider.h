#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere in the object's space; the largest axis of the object's scale scales the radius.
class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider, Collider)
public:
    static void Declare(FieldList<SphereCollider>& f) {
        f.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
    }

    glm::vec3 center{0.0f};
    float radius = 0.5f;

    WorldShape GetWorldShape() const override;
    void ShapeParams(glm::vec3& c, glm::vec3& extent) const override {
        c = center;
        extent = glm::vec3(radius, 0.0f, 0.0f);
    }
};

}  // namespace engine
