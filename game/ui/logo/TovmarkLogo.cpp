/*
 * Starts a single fade on Awake, ending about 1.6 seconds later (1.0 delay plus 0.6 fade); without
 * CG nothing starts.
 */
#include "game/ui/logo/TovmarkLogo.h"

#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(TovmarkLogo)

void TovmarkLogo::Declare(engine::FieldList<TovmarkLogo>& f) { f.Field("CG", &TovmarkLogo::CG); }

void TovmarkLogo::Awake() {
    engine::CanvasGroup* cg = CG.Get();
    if (!cg) return;
    engine::Tween::Fade(*cg, 1.0f, 0.0f, 0.6f).SetDelay(1.0f);
}
