#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"

// The full-screen white flash with sound and confetti.
class WhiteEffectManager : public engine::Component {
    ENGINE_COMPONENT(WhiteEffectManager, engine::Component)
public:
    static inline WhiteEffectManager* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void On();
};
