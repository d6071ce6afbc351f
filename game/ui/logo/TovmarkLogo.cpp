#include "game/ui/logo/TovmarkLogo.h"

#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(TovmarkLogo)

void TovmarkLogo::Declare(engine::FieldList<TovmarkLogo>& f) { f.Field("CG", &TovmarkLogo::CG); }

void TovmarkLogo::Awake() {
    engine::CanvasGroup* cg = CG.Get();
    if (!cg) return;
    cg->alpha = 1.0f;
    engine::Tween::Kill(*cg);
    // The tween is dropped with the group, so the raw pointer never outlives it.
    engine::Tween::Float(*cg, [cg] { return cg->alpha; }, [cg](const float& a) { cg->alpha = a; }, 0.0f, 0.6f)
        .SetDelay(1.0f);
}
