#pragma once
#include <optional>
#include <array>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;

// The box of a UI element, next to its object's Transform. The box is placed in its
// parent's box (the parent's RectTransform; none means a zero-sized box at the parent's
// origin) by anchors and a pivot, all 0..1 across a box:
//   size            = parent size * (anchorMax - anchorMin) + sizeDelta
//   local rectangle = (-pivot * size, size), so the pivot is the local origin
//   local position  = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//                     + anchoredPosition
// The RectTransform writes the Transform's local x and y (z, rotation and scale stay the
// Transform's), so world positions of UI objects are right for everything that reads
// Transforms. When something else moves the Transform (a tween, SetParent keeping the
// world pose), the RectTransform takes the new place as its anchored position.
//
// Setters write the Transform at once, for this element and, when its box changes, for
// every element below it. Fields filled by scene data or by Instantiate are written when
// the element is created, whenever it is read through this class, and by every canvas
// update; the scene data places UI objects with these fields, not with the Transform.
class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform, Component)
public:
    static void Declare(FieldList<RectTransform>& f);

    enum class Edge { Left, Right, Top, Bottom };

    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    // Never given (by the data or SetSizeDelta): 100 along an axis whose anchors meet,
    // 0 along one they stretch, so a stretched box the data gives no size fills them.
    glm::vec2 SizeDelta() const;
    glm::vec2 AnchoredPosition() const;
    // Lower-left and upper-right corners relative to the anchors' corners.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;

    void SetAnchorMin(const glm::vec2& v);
    void SetAnchorMax(const glm::vec2& v);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    // Keeps the anchored position, so the box moves around the new pivot.
    void SetPivot(const glm::vec2& v);
    void SetSizeDelta(const glm::vec2& v);
    void SetAnchoredPosition(const glm::vec2& v);
    // Moves one corner; the opposite corner stays.
    void SetOffsetMin(const glm::vec2& v);
    void SetOffsetMax(const glm::vec2& v);
    // axis 0 horizontal, 1 vertical: the box becomes `size` long with the anchors it has.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors the box to one edge of the parent, `inset` in from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // In the element's own space (origin at the pivot).
    Rect LocalRect() const;
    glm::vec2 Size() const { return LocalRect().Size(); }
    // The box in the parent's local space, from the local position (rotation and scale ignored).
    Rect RectInParentSpace() const;
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> LocalCorners() const;
    std::array<glm::vec3, 4> WorldCorners() const;

    // The parent's RectTransform, or null.
    RectTransform* ParentRect() const;
    // The nearest Canvas on this object or above it.
    Canvas* GetCanvas() const;

    // Writes the local positions of this element and of every element below it.
    void SyncTree();
    // The same for this element alone.
    void SyncSelf();

    void Awake() override;

private:
    friend class Canvas;
    static glm::vec2 SizeIn(const glm::vec2& parentSize, const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                            const glm::vec2& sizeDelta);
    Rect ParentRectOrZero() const;
    Rect LocalRectIn(const Rect& parentRect) const;
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    // Takes a Transform moved by others as the new anchored position.
    void Adopt(const Rect& parentRect);
    void Apply(const Rect& parentRect, bool countChange = true);
    // Whether a layout controller on the parent may place this element.
    bool ParentControlsLayout() const;
    void AdoptTree(const Rect& parentRect);
    void ApplyTree(const Rect& parentRect);
    void SyncTree(const Rect& parentRect);
    template <class F>
    void ChangeBox(F&& change);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    std::optional<glm::vec2> sizeDelta_;
    glm::vec2 anchoredPosition_{0.0f, 0.0f};

    // What this class last wrote into the Transform's local x and y.
    glm::vec2 writtenLocal_{0.0f, 0.0f};
    bool written_ = false;
};

}  // namespace engine
