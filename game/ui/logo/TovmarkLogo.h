#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

// The studio's splash logo: fades out once, shortly after the scene loads, and stays
// in the scene transparent.
class TovmarkLogo : public engine::Component {
    ENGINE_COMPONENT(TovmarkLogo, engine::Component)
public:
    static void Declare(engine::FieldList<TovmarkLogo>& f);

    void Awake() override;

    engine::Ref<engine::CanvasGroup> CG;
};
