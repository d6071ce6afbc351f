/*
 * Answers size queries by scanning the components of one object and folding their layout values
 * into one number for the axis asked.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The highest priority wins, and among equals the largest value. A negative value means none
// given, so a lower priority can still supply one: -1 at priority 1 with 30 and 50 at priority 0
// gives 50.
template <class Get>
float Property(const RectTransform& rect, float fallback, Get&& get) {
    float value = fallback;
    int bestPriority = -1000000;
    bool found = false;
    for (const auto& c : rect.gameObject().Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        auto* e = ComponentCast<const ILayoutElement>(c.get());
        if (!e) continue;
        const int priority = e->LayoutPriority();
        if (found && priority < bestPriority) continue;
        const float v = get(*e);
        if (v < 0.0f) continue;
        if (!found || priority > bestPriority) {
            value = v;
            bestPriority = priority;
            found = true;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
    return Property(rect, 0.0f, [axis](const ILayoutElement& e) { return e.MinSize(axis); });
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
    // Min and preferred may come from different components; a min of 40 raises a preferred of 25
    // to 40.
    return std::max(MinSize(rect, axis), Property(rect, 0.0f, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); }));
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, 0.0f, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); });
}

}  // namespace engine
