/*
 * Enters a collider in the scene's TriggerSystem while it is enabled; disabling skips this if the
 * system is not found.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/TriggerSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Collider)

void Collider::OnEnable() { scene().System<TriggerSystem>().Register(*this); }

void Collider::OnDisable() {
    if (TriggerSystem* ts = scene().FindSystem<TriggerSystem>()) ts->Unregister(*this);
}

}  // namespace engine
