/*
 * Each frame reads the joystick, moves this object, turns the visible character and updates
 * walking animation and speed particles. Only CharacterObject turns, so the axes used for walking
 * do not swing with the facing. The speed set on PlayerAnimator here is also what Player::IsMoving
 * reads.
 */
#include "game/restaurant/player/PlayerMove.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/time/FrameTime.h"
#include "game/state/Mover.h"
#include "game/state/GameManager.h"
#include "game/restaurant/player/PlayerAnimator.h"
#include "game/restaurant/player/PlayerJoystick.h"

ENGINE_REGISTER_COMPONENT(PlayerMove)

namespace {

// A blend this short has no direction to face.
constexpr float kFacingEpsilonSq = 1e-8f;

}  // namespace

void PlayerMove::Declare(engine::FieldList<PlayerMove>& f) {
    f.Field("joystick", &PlayerMove::joystick)
        .Field("Animator", &PlayerMove::Animator).Required()
        .Field("CharacterObject", &PlayerMove::CharacterObject).Required()
        .Field("SpeedParticle", &PlayerMove::SpeedParticle);
}

// The vehicle's power is a percentage on top of the base: base 4 with power 50 gives 4 + 4 * 50 /
// 100 = 6. Without a hub the speed is 0.
float PlayerMove::Speed() const {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return 0.0f;
    const float base = gm->Get_PlayerMoveSpeed();
    float s = base;
    if (gm->Get_CurMover() != -1)
        if (const Mover* mover = gm->Get_Mover(gm->Get_CurMover()))
            s = s + base * static_cast<float>(mover->Power()) / 100.0f;
    return s;
}

void PlayerMove::Update() {
    const float dt = Time().DeltaTime();
    const float s = Speed();

    glm::vec2 v{0.0f, 0.0f};
    if (const PlayerJoystick* stick = joystick.Get()) v = stick->Value();
    const float lengthSq = glm::dot(v, v);
    // Only longer vectors are cut, so half a deflection still walks at half speed.
    if (lengthSq > 1.0f) v = v / glm::sqrt(lengthSq);

    engine::Transform& t = transform();
    t.SetPosition(t.Position() + t.Forward() * (v.y * s * dt) + t.Right() * (v.x * s * dt));

    // The stick's (x, y) becomes the world direction (-y, 0, x). This matches the walking
    // direction only while this object's forward is world -X and its right is world +Z.
    if (glm::dot(v, v) > TurnDeadZoneSq) Turn(glm::normalize(glm::vec3(-v.y, 0.0f, v.x)), dt);

    engine::ParticleSystem* particle = SpeedParticle.Get();
    if (glm::length(v) > 0.0f) {
        if (PlayerAnimator* anim = Animator.Get()) anim->Set_Speed(1.0f);
        if (particle) {
            const GameManager* gm = GameManager::Instance;
            const float base = gm ? gm->Get_PlayerMoveSpeed() : 0.0f;
            // On foot s equals base and the modifier is 0; a 50 percent bonus gives 1.5 * 0.5 -
            // 0.5 = 0.25. The test on base avoids a division by zero.
            particle->speedModifier = base > 0.0f ? s * 0.5f / base - 0.5f : 0.0f;
            particle->Play();
        }
    } else {
        if (PlayerAnimator* anim = Animator.Get()) anim->Set_Speed(0.0f);
        if (particle) particle->Stop();
    }
}

void PlayerMove::Turn(const glm::vec3& direction, float dt) {
    engine::GameObject* character = CharacterObject.Get();
    if (!character) return;
    engine::Transform& ct = character->transform();
    const glm::vec3 c = ct.Forward();
    // A frame of 0.02 s covers 0.18 of the way; from 1/9 s upward the clamp lands on the target
    // instead of overshooting it.
    const float k = std::clamp(TurnRate * dt, 0.0f, 1.0f);
    const glm::vec3 blended = c + (direction - c) * k;
    // Halfway between two opposite directions there is none: keep the current facing.
    if (glm::dot(blended, blended) <= kFacingEpsilonSq) return;
    ct.SetForward(blended);
}
