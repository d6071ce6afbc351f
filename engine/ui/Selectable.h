#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

enum class SelectableTransition { None, ColorTint };

// Tints of a selectable's target graphic per state, multiplied into its colour.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;

    static void Declare(FieldList<ColorBlock>& f) {
        f.Field("normalColor", &ColorBlock::normalColor)
            .Field("pressedColor", &ColorBlock::pressedColor)
            .Field("disabledColor", &ColorBlock::disabledColor)
            .Field("colorMultiplier", &ColorBlock::colorMultiplier);
    }
};

// Base of the controls that take input (button, slider, input field). It takes input
// only while interactable, active and enabled, and while every canvas group above it
// is interactable; it still catches the pointer when it does not (a disabled button
// swallows its click).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
    ENGINE_COMPONENT(Selectable, Component)
public:
    static void Declare(FieldList<Selectable>& f);

    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    // The graphic tinted by the state; the object's own graphic when none is set.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // For CanvasSystem: the state's tint onto the target graphic.
    void ApplyTint();

private:
    Graphic* TargetOrOwnGraphic() const;

    bool pressed_ = false;
    // Every canvas update asks each selectable; the groups above it seldom change.
    mutable CanvasGroupChain groups_;
};

}  // namespace engine
