/*
 * Measures and places children for rows and columns alike, with isVertical and the axis telling
 * whether it works along the run of children or across it. CalcAlongAxis stores the children's
 * combined sizes in LayoutGroup, and SetChildrenAlongAxis reads them back to share out the actual
 * box, so each axis must be calculated before it is set. Both walk the child list that
 * LayoutGroup::CalculateLayoutInputHorizontal gathers, and both take sizes from GetChildSizes,
 * which keeps totals and shares consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HorizontalOrVerticalLayoutGroup)

void HorizontalOrVerticalLayoutGroup::Declare(FieldList<HorizontalOrVerticalLayoutGroup>& f) {
    f.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis,
                                                                                         bool controlSize,
                                                                                         bool forceExpand) const {
    ChildSizes s;
    // An uncontrolled child has equal min and preferred sizes, so its cell never shrinks below its
    // own size; forceExpand can still widen the cell, but not the child.
    if (!controlSize) {
        s.min = child.SizeDelta()[axis];
        s.preferred = s.min;
        s.flexible = 0.0f;
    } else {
        s.min = LayoutUtility::MinSize(child, axis);
        s.preferred = LayoutUtility::PreferredSize(child, axis);
        s.flexible = LayoutUtility::FlexibleSize(child, axis);
    }
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = padding.Along(axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True across the run: a row gives false for axis 0 and true for axis 1, a column the reverse.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = RectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop adds a spacing after every child, the last included: with padding 10, spacing 5 and
    // three children of 50, 175 becomes 170.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps the divisor of the interpolation in SetChildrenAlongAxis from going negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = self->Size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AnchorAlignment(childAlignment, axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = RectChildren();

    if (alongOtherAxis) {
        const float innerSize = size - padding.Along(axis);
        for (RectTransform* child : children) {
            const ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
            // In a box of 200 with padding 20, min 30 and preferred 100, a flexible child gets 180
            // and any other 100. The inner max keeps the upper bound at or above the lower one, as
            // std::clamp requires.
            const float required = std::clamp(innerSize, s.min, std::max(s.min, s.flexible > 0.0f ? size : s.preferred));
            const float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0.0f;
    const float totalPreferred = PreferredSize(axis), totalMin = MinSize(axis), totalFlexible = FlexibleSize(axis);
    const float surplus = size - totalPreferred;
    // With 100 to spare and flexible sizes 1 and 3, the multiplier is 25 and the children grow by
    // 25 and 75. With nothing flexible the whole run is aligned instead; StartOffset adds the
    // padding itself, so it is taken off the total first.
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) pos = StartOffset(axis, totalPreferred - padding.Along(axis));
        else if (totalFlexible > 0.0f) flexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0.0f;
    // A box of 150 between totals of 100 and 200 gives 0.5, so each child sits halfway between its
    // min and preferred sizes. Below the min total this stays 0 and the children overflow at their
    // min sizes. The test avoids dividing by zero.
    if (totalMin != totalPreferred) minMaxLerp = math::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* child : children) {
        const ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
        const float childSize = math::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Steps by the cell, not the child's own size, so an uncontrolled child does not pull its
        // neighbours in.
        pos += childSize + spacing;
    }
}

}  // namespace engine
