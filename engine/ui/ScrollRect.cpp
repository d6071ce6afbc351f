/*
 * Moves a content rectangle inside a view in response to dragging, the wheel, code and elapsed
 * time. Both boxes are compared in the view's local space, and one correction vector, the shift
 * that makes the content cover the view again, serves clamping, rubber-band dragging and springing
 * back. Pointer handlers move the content at once, while CanvasUpdate derives velocity from drag
 * movement, glides or springs after release, and reports changes. The two sides share velocity_
 * and dragging_, and CanvasUpdate measures speed from the positions the handlers write.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollRect)

void ScrollRect::Declare(FieldList<ScrollRect>& f) {
    f.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType).Range(ScrollMovementType::Unrestricted, ScrollMovementType::Clamped)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

namespace {
// A critically damped spring step, where e approximates exp(-omega * dt) and so stays between 0
// and 1 even for long frames. velocity is both read and written, so the caller must carry it from
// one call to the next. The floor on smoothTime keeps omega finite when elasticity is zero.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0.0f ? (out - target) / dt : 0.0f;
    }
    return out;
}

// How far an elastic drag past the end actually moves: less and less the further it pulls.
float RubberDelta(float overStretching, float viewSize) {
    // A view without extent would cause a division by zero. In a view of 100, a pull of 100 gives
    // (1 - 1 / 1.55) * 100, about 35.5; larger pulls level off towards viewSize, and the sign
    // follows the pull.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    if (!view) return {};
    const Rect r = view->LocalRect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* view = ViewRect();
    const RectTransform* c = content.Get();
    if (!view || !c) return {};
    // Starts inside out, so the first corner replaces both ends.
    Bounds b{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& w : c->WorldCorners()) {
        const glm::vec2 p(view->transform().InverseTransformPoint(w));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    const Bounds vb = ViewBounds();
    glm::vec2 size = b.Size(), centre = (b.min + b.max) * 0.5f;
    const glm::vec2 excess = vb.Size() - size;
    const glm::vec2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0.0f) {
            // Grows the bounds to the view's size while the pivot's side stays put. With content
            // from -40 to 0, pivot 1 and a view of 100, the excess is 60, the centre moves from
            // -20 to -50, and the bounds become -100 to 0.
            centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = vb.Size()[axis];
        }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the shift that closes the gap left in the view once the content has moved by delta;
// locked axes and gaps up to 0.001 give zero. ContentBounds is at least as large as the view, so a
// gap opens on one side at most. For a view from 0 to 100 and content from 20 to 220, offset.x is
// -20.
glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == ScrollMovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    Bounds cb = ContentBounds();
    cb.min += delta;
    cb.max += delta;
    if (horizontal) {
        const float minOffset = view.min.x - cb.min.x, maxOffset = view.max.x - cb.max.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = view.min.y - cb.min.y, maxOffset = view.max.y - cb.max.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const Bounds view = ViewBounds(), cb = ContentBounds();
    glm::vec2 n(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = cb.Size()[axis] - view.Size()[axis];
        // With nothing hidden there is no fraction to divide out, so the axis reads as one end or
        // the other. Otherwise a view from 0 to 100 over content from -50 to 250 gives 50 / 200 =
        // 0.25.
        if (hidden <= 0.0f) n[axis] = view.min[axis] > cb.min[axis] ? 1.0f : 0.0f;
        else n[axis] = (view.min[axis] - cb.min[axis]) / hidden;
    }
    return n;
}

// Dereferences content, so callers must have checked it. Converting two points and subtracting
// them cancels the translation and leaves only the movement.
glm::vec2 ScrollRect::ViewDeltaToContentParent(const glm::vec2& delta) const {
    const RectTransform* view = ViewRect();
    const Transform* parent = content->transform().Parent();
    if (!view || !parent) return delta;
    const glm::vec3 a = parent->InverseTransformPoint(view->transform().TransformPoint(glm::vec3(0.0f)));
    const glm::vec3 b = parent->InverseTransformPoint(view->transform().TransformPoint(glm::vec3(delta, 0.0f)));
    return glm::vec2(b - a);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    value = math::Clamp01(value);
    const Bounds view = ViewBounds(), cb = ContentBounds();
    const float hidden = cb.Size()[axis] - view.Size()[axis];
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's lower edge 50
    // below the view's.
    const float targetMin = view.min[axis] - value * hidden;
    glm::vec2 delta(0.0f);
    delta[axis] = targetMin - cb.min[axis];
    // Written directly rather than through SetContentAnchoredPosition, so code can also scroll an
    // axis that is locked for the pointer.
    if (std::abs(delta[axis]) > 0.001f) c->SetAnchoredPosition(c->AnchoredPosition() + ViewDeltaToContentParent(delta));
    // A remaining glide would carry the content away from the position just set.
    velocity_[axis] = 0.0f;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& v) {
    SetNormalizedPositionOnAxis(v.x, 0);
    SetNormalizedPositionOnAxis(v.y, 1);
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 current = c->AnchoredPosition();
    // A locked axis keeps its current coordinate, whatever the caller worked out for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

// ---------------------------------------------------------------- pointer

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // Halts a glide as soon as a drag becomes possible, before one has begun.
    if (e.button == PointerButton::Left) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    RectTransform* view = ViewRect();
    if (!view) return;
    auto local = RectUtility::ScreenPointToLocalPointInRectangle(*view, e.position, e.PressEventCamera());
    if (!local) return;
    // OnDrag measures from this fixed pair of starting points, so the damping or clamping of one
    // event does not build up in the next.
    pointerStartLocal_ = *local;
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    RectTransform* view = ViewRect();
    if (!view) return;
    auto local = RectUtility::ScreenPointToLocalPointInRectangle(*view, e.position, e.PressEventCamera());
    if (!local) return;
    glm::vec2 position = contentStartPosition_ + (*local - pointerStartLocal_);
    // The content still stands at its old place, so the proposed position is passed as a
    // difference from it.
    const glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == ScrollMovementType::Elastic) {
        const glm::vec2 viewSize = ViewBounds().Size();
        // position now rests exactly at the end, and subtracting the damped pull moves it past the
        // end again by less than the pointer travelled.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    // velocity_ is left as it is, and CanvasUpdate glides on with it.
    if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content) return;
    glm::vec2 delta = e.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y *= -1.0f;
    if (vertical && !horizontal) {
        // When one axis scrolls, the stronger wheel axis drives it, so a vertical wheel also moves
        // a horizontal list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    glm::vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may be pushed past its end here; CanvasUpdate springs it back.
    if (movementType == ScrollMovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

// ---------------------------------------------------------------- frame

void ScrollRect::OnEnable() {
    scene().System<CanvasSystem>().AddScrollRect(*this);
    // The stored state may predate a disable, so the first update only records a new baseline and
    // reports nothing.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
    if (CanvasSystem* cs = scene().FindSystem<CanvasSystem>()) cs->RemoveScrollRect(*this);
}

void ScrollRect::CanvasUpdate(float dt) {
    RectTransform* c = content.Get();
    if (!c || !IsActiveAndEnabled()) return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        const glm::vec2 start = c->AnchoredPosition();
        glm::vec2 position = start;
        if (dt > 0.0f)
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == ScrollMovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity_[axis];
                    // elasticity serves as the smoothing time, and the current glide speed feeds
                    // into the spring.
                    position[axis] = SmoothDamp(start[axis], start[axis] + offset[axis], speed, elasticity, dt);
                    if (std::abs(speed) < 1.0f) speed = 0.0f;
                    velocity_[axis] = speed;
                } else if (inertia) {
                    // Raising the rate to the power dt makes the decay independent of frame rate:
                    // 1000 at a rate of 0.135 falls to 135 after one second, however many steps
                    // that takes. Speeds below 1 are cut to zero so that the glide ends.
                    velocity_[axis] *= std::pow(decelerationRate, dt);
                    if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
        // Also runs when dt is zero, so a forced update still pulls Clamped content back inside.
        if (movementType == ScrollMovementType::Clamped) position += CalculateOffset(position - start);
        SetContentAnchoredPosition(position);
    }
    // Updates forced within a frame only clamp; velocity and change reports belong to the
    // frame's own update, which measures movement since the last one.
    if (dt <= 0.0f) return;
    if (dragging_ && inertia) {
        // prevPosition_ must still hold the last frame's position here, so this comes before it is
        // overwritten below. The blend smooths jerky input: a dt of 0.02 moves velocity_ 20
        // percent towards the measured speed, and 0.1 or more replaces it.
        const glm::vec2 v = (c->AnchoredPosition() - prevPosition_) / dt;
        velocity_ = velocity_ + (v - velocity_) * std::min(dt * 10.0f, 1.0f);
    }

    const Bounds view = ViewBounds(), cb = ContentBounds();
    const glm::vec2 position = c->AnchoredPosition();
    const bool changed = !hasPrev_ || !(view == prevView_) || !(cb == prevContent_) || position != prevPosition_;
    const bool report = hasPrev_ && changed;
    // Stored before the event fires, so if a listener moves the content, the next update sees that
    // as a change.
    prevView_ = view;
    prevContent_ = cb;
    prevPosition_ = position;
    hasPrev_ = true;
    if (report) onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace engine
