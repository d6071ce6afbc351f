/*
 * Turns a left pointer click into an onClick call; clicks from code pass the same interactable
 * check.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button)

void Button::Click() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Click();
}

}  // namespace engine
