/*
 * Works out the combined effect of the canvas groups on an object and its ancestors. The static
 * queries walk up the tree at each call, while CanvasGroupChain keeps the groups it found and
 * walks again when the structure stamp differs. Both follow the same rule for disabled groups and
 * ignoreParentGroups, so a change to one belongs in the other too.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup)

void CanvasGroup::Declare(FieldList<CanvasGroup>& f) {
    f.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {
// Calls f on every enabled group from the object up, stopping after one that ignores
// its parents; f returns false to stop early.
template <class F>
void ForEachGroupUp(const GameObject& object, F&& f) {
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        for (const auto& c : t->gameObject().Components()) {
            auto* g = ComponentCast<const CanvasGroup>(c.get());
            if (!g || !g->Enabled() || g->IsDestroyed()) continue;
            // The group is asked before its flag is tested, so one that ignores its parents still
            // counts itself.
            if (!f(*g) || g->ignoreParentGroups) return;
        }
}
}  // namespace

// Each alpha is clamped before multiplying: 0.5 under a parent of 3 gives 0.5, not 1.5. With no
// groups the result is 1.
float CanvasGroup::AlphaOf(const GameObject& object) {
    float a = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        a *= std::clamp(g.alpha, 0.0f, 1.0f);
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool ok = true;
    // The assignment's value is also the return value, so the first false ends the walk.
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

void CanvasGroupChain::Refresh(const GameObject& object) {
    stamp_ = Transform::StructureStamp();
    groups_.clear();
    // Disabled groups, and those above an ignoring one, are kept as well, because InteractableAt
    // reads these settings afresh.
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        for (const auto& c : t->gameObject().Components())
            if (auto* g = ComponentCast<CanvasGroup>(c.get()); g && !g->IsDestroyed()) groups_.emplace_back(g);
}

bool CanvasGroupChain::InteractableAt(const GameObject& object) {
    // The chain is the object's own: a selectable never asks about another.
    if (stamp_ != Transform::StructureStamp()) Refresh(object);
    bool ok = true;
    for (const Ref<CanvasGroup>& ref : groups_) {
        const CanvasGroup* g = ref.Get();
        if (!g || !g->Enabled() || g->IsDestroyed()) continue;
        ok = g->interactable;
        if (!ok || g->ignoreParentGroups) break;
    }
    return ok;
}

bool CanvasGroup::RaycastsAllowedAt(const GameObject& object) {
    bool ok = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
