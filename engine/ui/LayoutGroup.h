#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

// Base of the groups that place their children: the active children with a
// RectTransform that do not ignore layout, in sibling order. The group offers the sizes
// its children add up to, so a ContentSizeFitter on it can size it to them.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
    ENGINE_COMPONENT(LayoutGroup, Component)
public:
    static void Declare(FieldList<LayoutGroup>& f);

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float MinSize(int axis) const override { return totalMin_[axis]; }
    float PreferredSize(int axis) const override { return totalPreferred_[axis]; }
    float FlexibleSize(int axis) const override { return totalFlexible_[axis]; }

protected:
    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Left (axis 0) or top (axis 1) padding plus the alignment's share of the room left
    // after `requiredSpaceWithoutPadding`.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the left (axis 0) or top (axis 1) edge, `position` in from it.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    std::vector<RectTransform*> rectChildren_;  // this rebuild only
    glm::vec2 totalMin_{0.0f}, totalPreferred_{0.0f}, totalFlexible_{0.0f};
};

}  // namespace engine
