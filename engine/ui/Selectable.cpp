/*
 * Tracks a control's pressed state from left-button events and turns it, together with
 * interactability, into a tint on a graphic. The pointer handlers only change state; the colour
 * follows when ApplyTint next runs, which CanvasSystem can do while the control is registered,
 * from enable to disable.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Selectable)

void Selectable::Declare(FieldList<Selectable>& f) {
    f.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition).Range(SelectableTransition::None, SelectableTransition::ColorTint)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors);
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && groups_.InteractableAt(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // Cleared without asking IsInteractable, so a control disabled during a press does not stay
    // pressed.
    pressed_ = false;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    scene().System<CanvasSystem>().AddSelectable(*this);
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    // White is the neutral tint, so the graphic does not keep a pressed or disabled look.
    if (Graphic* g = TargetOrOwnGraphic()) g->SetTint(Color::White());
    if (CanvasSystem* cs = scene().FindSystem<CanvasSystem>()) cs->RemoveSelectable(*this);
}

Graphic* Selectable::TargetOrOwnGraphic() const {
    // Looked up again when unset: code may add the image after the button.
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* g = TargetOrOwnGraphic();
    if (!g) return;
    if (transition == SelectableTransition::None) {
        g->SetTint(Color::White());
        return;
    }
    // Disabled takes precedence over pressed. The multiplier scales alpha too, and each channel is
    // capped: 0.784 * 1.5 = 1.176 becomes 1.
    Color c = !IsInteractable() ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
    const float m = colors.colorMultiplier;
    g->SetTint({std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f), std::min(c.a * m, 1.0f)});
}

}  // namespace engine
