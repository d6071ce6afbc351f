#include "engine/ui/Button.h"

#include "engine/core/Log.h"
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

void Button::Awake() {
    Selectable::Awake();
    for (std::size_t i = 0; i < onClick.bindings.size(); ++i) {
        const UiBinding& b = onClick.bindings[i];
        const std::string where = "[UI] button '" + transform().Path() + "' onClick[" + std::to_string(i) + "]";
        if (!b.target) Log::Warning(where + " has no target");
        else if (!UiActions::Resolve(*b.target, b.operation).entry)
            Log::Warning(where + ": no operation '" + b.operation + "' on " + b.target->Type().Name());
    }
}

}  // namespace engine
