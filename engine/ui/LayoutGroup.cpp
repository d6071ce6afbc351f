/*
 * Gathers the children a group places, holds the totals it offers to its own parent, and turns
 * alignment and padding into positions. The horizontal calculation must run first, since the later
 * steps of a rebuild use its child list.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayoutGroup)

void LayoutGroup::Declare(FieldList<LayoutGroup>& f) {
    f.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment).Range(TextAnchor::UpperLeft, TextAnchor::LowerRight);
}

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Rebuilt on each horizontal calculation; the pointers are borrowed from the child objects.
    rectChildren_.clear();
    for (Transform* child : transform().Children()) {
        GameObject& o = child->gameObject();
        if (!o.ActiveInHierarchy()) continue;
        auto* rt = o.GetComponent<RectTransform>();
        if (!rt) continue;
        bool ignored = false;
        // One enabled ignorer that says yes is enough, whatever the others say; a disabled one has
        // no say.
        for (const auto& c : o.Components())
            if (auto* ig = ComponentCast<const ILayoutIgnorer>(c.get()); ig && c->IsActiveAndEnabled() && ig->IgnoreLayout())
                ignored = true;
        if (!ignored) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rt = rectTransform();
    const float available = rt ? rt->Size()[axis] : 0.0f;
    // For width 300, padding 10 left and 20 right, and 150 required, the surplus is 120, so
    // centring starts at 10 + 60 = 70. Content too large makes it negative, which moves centred or
    // right-aligned content back past the padding.
    const float surplus = available - (requiredSpaceWithoutPadding + padding.Along(axis));
    return (axis == 0 ? padding.left : padding.top) + surplus * AnchorAlignment(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.SizeDelta()[axis]);
}

}  // namespace engine
