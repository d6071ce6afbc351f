/*
 * Lists an enabled light in its scene's RenderSystem; disabling looks the system up without
 * creating one.
 */
#include "engine/render/Light.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light)

void Light::OnEnable() { scene().System<RenderSystem>().AddLight(*this); }

void Light::OnDisable() {
    if (RenderSystem* rs = scene().FindSystem<RenderSystem>()) rs->RemoveLight(*this);
}

}  // namespace engine
