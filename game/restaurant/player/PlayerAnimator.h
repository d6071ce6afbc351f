#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// Feeds the walking speed value, damped, to every animation controller of the character.
class PlayerAnimator : public engine::Component {
    ENGINE_COMPONENT(PlayerAnimator, engine::Component)
public:
    static void Declare(engine::FieldList<PlayerAnimator>& f);

    void Update() override;

    // 1 while the joystick is deflected, 0 otherwise; only the animation blends.
    void Set_Speed(float value) { Speed_Value = value; }
    float Get_Speed() const { return Speed_Value; }
    // The vehicle animation kind on every controller; 0 is on foot.
    void Set_MoverSort(int index);

private:
    static constexpr float SpeedDampTime = 0.1f;

    std::vector<engine::Ref<engine::Animator>> Anim;
    float Speed_Value = 0.0f;
};
