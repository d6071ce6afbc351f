/*
 * Resizes the object's own box to its minimum or preferred layout size, one axis per layout pass.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ContentSizeFitter)

void ContentSizeFitter::Declare(FieldList<ContentSizeFitter>& f) {
    f.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Range(FitMode::Unconstrained, FitMode::PreferredSize).Field("verticalFit", &ContentSizeFitter::verticalFit).Range(FitMode::Unconstrained, FitMode::PreferredSize);
}

// Axis 0 is horizontal, 1 vertical. An unconstrained axis returns before anything is written, so a
// size set elsewhere stays.
void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(*rt, axis) : LayoutUtility::PreferredSize(*rt, axis);
    // The anchors stay as they are; the size is what changes.
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
