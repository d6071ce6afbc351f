#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue (0..1 by default) shown by a fill and a
// handle, set by code or by pressing and dragging along the slider (no drag threshold).
// The fill's anchors cover the value's share of its parent's box, or, for a Filled
// image, its fill amount is the share.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Slider, Selectable)
public:
    static void Declare(FieldList<Slider>& f);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    // Clamped to the range (and rounded with wholeNumbers).
    float Value() const;
    void SetValue(float v);  // onValueChanged when it changes
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int Axis() const;
    bool Reversed() const;

    float value_ = 0.0f;
};

}  // namespace engine
