/*
 * Runs four recursive walks over one subtree, with the element and controller calls passed in as
 * lambdas. The walks hand nothing to each other here, so their order is the only link between
 * them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class F>
void CalculateBottomUp(GameObject& o, F&& f) {
    // An inactive object ends the walk here, so nothing below it is measured either.
    if (!o.ActiveInHierarchy()) return;
    for (Transform* child : o.transform().Children()) CalculateBottomUp(child->gameObject(), f);
    // By index: a layout callback may add components.
    const auto& comps = o.Components();
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (comps[i]->IsActiveAndEnabled())
            if (auto* e = ComponentCast<ILayoutElement>(comps[i].get())) f(*e);
}

template <class F>
void ControlTopDown(GameObject& o, F&& f) {
    if (!o.ActiveInHierarchy()) return;
    const auto& comps = o.Components();
    // Controllers on an object without a RectTransform are not called, but the walk still goes on
    // to its children.
    if (o.GetComponent<RectTransform>()) {
        for (std::size_t i = 0; i < comps.size(); ++i)
            if (comps[i]->IsActiveAndEnabled())
                if (auto* c = ComponentCast<ILayoutSelfController>(comps[i].get())) f(*c);
        // A self controller is also an ILayoutController and was called above; leaving it out here
        // keeps it from being called twice in one walk.
        for (std::size_t i = 0; i < comps.size(); ++i)
            if (comps[i]->IsActiveAndEnabled())
                if (auto* c = ComponentCast<ILayoutController>(comps[i].get());
                    c && !ComponentCast<ILayoutSelfController>(comps[i].get()))
                    f(*c);
    }
    // Children come last, so their controllers run after this object's own.
    for (Transform* child : o.transform().Children()) ControlTopDown(child->gameObject(), f);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    GameObject& o = root.gameObject();
    CalculateBottomUp(o, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    ControlTopDown(o, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    CalculateBottomUp(o, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    ControlTopDown(o, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace engine
