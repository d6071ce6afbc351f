#include "game/ui/WhiteEffectManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ExecutionOrder.h"
#include "game/state/GameManager.h"

ENGINE_REGISTER_COMPONENT_ORDER(WhiteEffectManager, kOrder_WhiteEffectManager)

void WhiteEffectManager::Declare(engine::FieldList<WhiteEffectManager>& f) {
    f.Field("CG", &WhiteEffectManager::CG).Required().Field("Confetti", &WhiteEffectManager::Confetti).Required();
}

void WhiteEffectManager::Awake() {
    Instance = this;
    PassPointerThrough();
}

void WhiteEffectManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void WhiteEffectManager::PassPointerThrough() {
    // A full-screen overlay at alpha 0 would otherwise swallow every touch under it,
    // the joystick's and the buttons', from the first flash on.
    if (engine::CanvasGroup* group = CG.Get()) group->blocksRaycasts = false;
}

void WhiteEffectManager::On() {
    // A one-shot: a flash during another's sound overlaps it.
    if (GameManager* gm = GameManager::Instance)
        if (engine::AudioSource* source = gm->AudioSource.Get()) source->PlayOneShot(gm->WhiteEffectSound);

    if (engine::CanvasGroup* group = CG.Get()) {
        PassPointerThrough();
        engine::Tween::Fade(*group, 1.0f, 0.0f, FadeTime);
    }
    if (engine::ParticleSystem* confetti = Confetti.Get()) confetti->Play();
}
