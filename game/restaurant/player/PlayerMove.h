#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}
class PlayerAnimator;
class PlayerJoystick;

// Walks the player object by the joystick, with no physics and no navigation mesh, and
// turns the visible character toward the walking direction.
class PlayerMove : public engine::Component {
    ENGINE_COMPONENT(PlayerMove, engine::Component)
public:
    static void Declare(engine::FieldList<PlayerMove>& f);

    void Update() override;

    // None: the player stands.
    engine::Ref<PlayerJoystick> joystick;
    engine::Ref<PlayerAnimator> Animator;
    // Turned toward the walking direction; the moving object is this component's own.
    engine::Ref<engine::GameObject> CharacterObject;
    engine::Ref<engine::ParticleSystem> SpeedParticle;

private:
    static constexpr float TurnRate = 9.0f;
    // Below this squared deflection the character keeps its facing.
    static constexpr float TurnDeadZoneSq = 0.0001f;

    // The base walking speed with the ridden vehicle's bonus.
    float Speed() const;
    void Turn(const glm::vec3& direction, float dt);
};
