#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class ParticleSystem;
}

// The full-screen white flash with sound and confetti.
class WhiteEffectManager : public engine::Component {
    ENGINE_COMPONENT(WhiteEffectManager, engine::Component)
public:
    static inline WhiteEffectManager* Instance = nullptr;

    static void Declare(engine::FieldList<WhiteEffectManager>& f);

    void Awake() override;
    void OnDestroy() override;

    // Sound, full white fading out in 0.2 s, confetti. A flash during a fade restarts it.
    void On();

private:
    static constexpr float FadeTime = 0.2f;

    // Lets pointer events through: the overlay stays shown at alpha 0 after every fade.
    void PassPointerThrough();

    engine::Ref<engine::CanvasGroup> CG;
    engine::Ref<engine::ParticleSystem> Confetti;
};
