#include "game/restaurant/part_time_job/PartTimeJob.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/time/FrameTime.h"
#include "game/state/GameManager.h"

ENGINE_REGISTER_COMPONENT(PartTimeJob)

void PartTimeJob::Declare(engine::FieldList<PartTimeJob>& f) {
    f.Field("Nma", &PartTimeJob::Nma).Required().Field("Anim", &PartTimeJob::Anim).Required().Field("Skins", &PartTimeJob::Skins).Required().MinCount(1).Field("use", &PartTimeJob::use);
}

void PartTimeJob::Start() {
    // The engine's agents never avoid one another, so there is no avoidance to switch off.
    // The loader holds Nma set; a member built in code without one stands where it is.
    engine::NavMeshAgent* agent = Nma.Get();
    if (!agent || agent->IsOnNavMesh()) return;
    const auto onMesh = scene().System<engine::NavSystem>().SamplePosition(transform().Position(), NavSnapDistance);
    // Without a mesh near, the member works from where it stands.
    if (!onMesh) {
        engine::Log::Error("[NavMesh] SamplePosition 실패: 근처에 NavMesh가 없음");
        return;
    }
    agent->Warp(*onMesh);
}

void PartTimeJob::Wear_Kind_Skin(int kind) {
    if (const GameManager* gm = GameManager::Instance) Set_SkinIndex(gm->Get_PartTimeJob_SkinIndex(kind));
}

void PartTimeJob::Set_SkinIndex(int index) {
    if (index < 0 || index >= static_cast<int>(Skins.size()) || !Skins[static_cast<std::size_t>(index)]) {
        // Hiding every skin first would leave the member without a body.
        engine::Log::Warning("[PartTimeJob] " + transform().Path() + ": skin " + std::to_string(index) +
                             " names none of its " + std::to_string(Skins.size()) + " skin objects; the skin stays");
        return;
    }
    for (auto& skin : Skins)
        if (skin) skin->SetActive(false);
    Skins[static_cast<std::size_t>(index)]->SetActive(true);
}

void PartTimeJob::Set_AnimSpeed(float value) {
    const float dt = Time().DeltaTime();
    for (auto& anim : Anim)
        if (engine::Animator* a = anim.Get()) a->SetFloat("Speed", value, AnimDampTime, dt);
}

void PartTimeJob::Set_AnimWalk() { Set_AnimSpeed(1.0f); }

void PartTimeJob::Set_AnimStop() { Set_AnimSpeed(0.0f); }

void PartTimeJob::Set_AnimWork(bool value) {
    for (auto& anim : Anim)
        if (engine::Animator* a = anim.Get()) a->SetBool("Work", value);
}

float PartTimeJob::RemainingDistance() const {
    const engine::NavMeshAgent* agent = Nma.Get();
    return agent ? agent->RemainingDistance() : 0.0f;
}
