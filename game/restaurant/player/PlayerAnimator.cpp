/*
 * Sends the stored speed to each controller every frame with damping, while the vehicle kind goes
 * out undamped and only when Set_MoverSort is called.
 */
#include "game/restaurant/player/PlayerAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/time/FrameTime.h"

ENGINE_REGISTER_COMPONENT(PlayerAnimator)

void PlayerAnimator::Declare(engine::FieldList<PlayerAnimator>& f) {
    f.Field("Anim", &PlayerAnimator::Anim).Required();
}

void PlayerAnimator::Update() {
    const float dt = Time().DeltaTime();
    for (auto& anim : Anim)
        if (engine::Animator* a = anim.Get()) a->SetFloat("Speed", Speed_Value, SpeedDampTime, dt);
}

void PlayerAnimator::Set_MoverSort(int index) {
    for (auto& anim : Anim)
        if (engine::Animator* a = anim.Get()) a->SetInteger("Mover", index);
}
