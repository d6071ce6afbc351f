/*
 * Maps a number in a range to a place along a track, and pointer positions back to numbers. Both
 * ways go through a fraction from 0 to 1, mirrored for reversed directions. A press or drag
 * becomes a fraction, then a value, which Set stores, shows on fill and handle, and only then
 * announces.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider)

void Slider::Declare(FieldList<Slider>& f) {
    f.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction).Range(SliderDirection::LeftToRight, SliderDirection::TopToBottom)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged);
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::ClampValue(float v) const {
    // Sorting the ends allows minValue above maxValue, which std::clamp would not accept. NaN
    // would pass through the clamp, so non-finite input becomes the lower end first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::Value() const { return ClampValue(value_); }

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return math::Clamp01(math::InverseLerp(minValue, maxValue, Value()));
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetNormalizedValue(float v) { SetValue(math::Lerp(minValue, maxValue, math::Clamp01(v))); }

void Slider::Set(float v, bool notify) {
    // Compares clamped values: if 8 is stored and maxValue has since dropped to 5, setting 5
    // raises no event.
    const float before = Value();
    value_ = ClampValue(v);
    UpdateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float nv = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 amin(0.0f), amax(1.0f);
        Image* image = fill->gameObject().GetComponent<Image>();
        // A Filled image keeps full anchors and shows the fraction itself. Otherwise the anchors
        // do: 0.3 spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (image && image->type == ImageType::Filled) {
            image->fillAmount = nv;
        } else if (Reversed()) {
            amin[axis] = 1.0f - nv;
        } else {
            amax[axis] = nv;
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 amin(0.0f), amax(1.0f);
        // Equal anchors pin the handle to one point along the axis instead of stretching it.
        amin[axis] = amax[axis] = Reversed() ? 1.0f - nv : nv;
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = nullptr;
    // Anchors are fractions of the parent's box, so that box is the track the pointer is measured
    // against.
    if (RectTransform* h = handleRect.Get()) track = h->ParentRect();
    if (!track)
        if (RectTransform* f = fillRect.Get()) track = f->ParentRect();
    if (!track) return;
    const Rect r = track->LocalRect();
    const int axis = Axis();
    if (r.Size()[axis] <= 0.0f) return;
    auto local = RectUtility::ScreenPointToLocalPointInRectangle(*track, e.position, e.PressEventCamera());
    if (!local) return;
    // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 once reversed.
    const float t = math::Clamp01(((*local)[axis] - r.Min()[axis]) / r.Size()[axis]);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Left && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left && IsInteractable()) UpdateDrag(e);
}

// Lets the value follow the first movement rather than wait for the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::Awake() {
    Selectable::Awake();
    // value_ is a declared field, so it can be filled without going through Set.
    value_ = ClampValue(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
