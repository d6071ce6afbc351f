#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Runs onClick on a left click (press and release over it) while interactable.
class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button, Selectable)
public:
    static void Declare(FieldList<Button>& f) { f.Field("onClick", &Button::onClick); }

    UiEvent<> onClick;

    // What a click does, for code and the autopilot: nothing unless interactable.
    void Click();

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
