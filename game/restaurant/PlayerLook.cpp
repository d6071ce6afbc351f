/*
 * Turns a label away from the player camera along the line between them, and skips the work while
 * the same camera and both poses are unchanged.
 */
#include "game/restaurant/PlayerLook.h"

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "game/state/GameManager.h"

ENGINE_REGISTER_COMPONENT(PlayerLook)

void PlayerLook::Update() {
    const GameManager* gm = GameManager::Instance;
    const engine::Camera* cam = gm ? gm->Get_PlayerCamera() : nullptr;
    if (!cam) return;
    engine::Transform& own = transform();
    const engine::Transform& camera = cam->transform();
    const std::uint64_t cameraKey = engine::Ref<const engine::Transform>(&camera).Key();
    if (turned_ && cameraKey == cameraKey_ && camera.PoseStamp() == cameraStamp_ && own.PoseStamp() == ownStamp_) return;
    const glm::vec3 along = own.Position() - camera.Position();
    // A label at the camera itself has no direction; it keeps its rotation.
    if (glm::dot(along, along) <= 1e-12f) return;
    own.SetRotation(engine::math::LookRotation(along, engine::math::kUp));
    cameraKey_ = cameraKey;
    cameraStamp_ = camera.PoseStamp();
    // Read after SetRotation: a stamp taken before it could make the label's own turn look like a
    // movement in the next frame.
    ownStamp_ = own.PoseStamp();
    turned_ = true;
}
