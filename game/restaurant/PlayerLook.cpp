#include "game/restaurant/PlayerLook.h"

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "game/state/GameManager.h"

ENGINE_REGISTER_COMPONENT(PlayerLook)

void PlayerLook::Update() {
    const GameManager* gm = GameManager::Instance;
    const engine::Camera* cam = gm ? gm->Get_PlayerCamera() : nullptr;
    if (!cam) return;
    const glm::vec3 along = transform().Position() - cam->transform().Position();
    // A label at the camera itself has no direction; it keeps its rotation.
    if (glm::dot(along, along) <= 1e-12f) return;
    transform().SetRotation(engine::math::LookRotation(along, engine::math::kUp));
}
