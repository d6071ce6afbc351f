#pragma once
#include "engine/core/GameObject.h"
#include "engine/physics/WorldShape.h"
#include "engine/render/Bounds.h"

namespace engine {

class TriggerSystem;

// A volume that takes part in trigger contacts while it is enabled on an active object.
// A contact between two colliders of different objects, at least one a trigger, gives
// OnTriggerEnter / OnTriggerExit to every component of both objects (TriggerSystem).
class Collider : public Component {
    ENGINE_COMPONENT(Collider, Component)
public:
    static void Declare(FieldList<Collider>& f) { f.Field("isTrigger", &Collider::isTrigger); }

    bool isTrigger = false;

    // The volume in world space from the object's current transform, scale applied.
    virtual WorldShape GetWorldShape() const = 0;
    // What the volume is made of besides the transform, for telling whether it changed.
    virtual void ShapeParams(glm::vec3& center, glm::vec3& extent) const = 0;
    Bounds WorldBounds() const { return GetWorldShape().Aabb(); }
    bool Overlaps(const Collider& other) const { return GetWorldShape().Overlaps(other.GetWorldShape()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class TriggerSystem;
    int triggerSlot_ = -1;  // in the scene's TriggerSystem while registered
};

}  // namespace engine
