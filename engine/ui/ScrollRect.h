#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

// A scroll view: `content` moves inside `viewport` (the scroll view's own box when
// none is set), dragged by the pointer, by the wheel, or by code. The normalised
// position is read from where the content stands, so it is always in step with it:
// 0 shows the content's bottom (left) end, 1 its top (right) end. Setting it clamps to
// 0..1 and moves the content at once. Clamped movement keeps the content inside the
// view on every canvas update; Elastic lets a drag pull past the ends and springs back;
// inertia glides on after a drag, by unscaled time.
//
// Content and viewport are expected in the usual arrangement: the content a child of
// the viewport, neither rotated nor scaled against the other.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect, Component)
public:
    static void Declare(FieldList<ScrollRect>& f);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1.0f;
    UiEvent<glm::vec2> onValueChanged;

    RectTransform* ViewRect() const;
    glm::vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetNormalizedPosition(const glm::vec2& v);
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }

    glm::vec2 Velocity() const { return velocity_; }
    void SetVelocity(const glm::vec2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;

    // For CanvasSystem, after layout: clamp, spring back, glide by dt, report changes.
    void CanvasUpdate(float dt);

private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    Bounds ViewBounds() const;
    // In the view's space; a content smaller than the view counts as the view's size,
    // placed by its pivot.
    Bounds ContentBounds() const;
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    glm::vec2 ViewDeltaToContentParent(const glm::vec2& delta) const;

    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    bool dragging_ = false;
    bool hasPrev_ = false;
    glm::vec2 prevPosition_{0.0f};
    Bounds prevView_, prevContent_;
};

}  // namespace engine
