/*
 * Gives graphics access to their box and canvas, and decides whether groups and masks let a
 * pointer hit through. The hit test leaves the graphic's own box and raycastTarget to the caller.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Graphic)

void Graphic::Declare(FieldList<Graphic>& f) { f.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget); }

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void Graphic::Awake() {
    // A missing RectTransform is only reported, not added, so callers of rectTransform() must be
    // ready for null.
    if (!rectTransform())
        Log::Warning("[UI] " + std::string(Type().Name()) + " on '" + transform().Path() +
                     "' has no RectTransform; it is neither drawn nor hit");
}

bool Graphic::IsRaycastLocationValid(const glm::vec2& screen, const Camera* cam) const {
    if (!CanvasGroup::RaycastsAllowedAt(gameObject())) return false;
    // The walk starts at the graphic's own object, so a mask there clips its hits as well. With
    // nested masks the point must lie inside every one.
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        const GameObject& o = t->gameObject();
        const bool clips = [&] {
            if (auto* m = o.GetComponent<Mask>(); m && m->Enabled()) return true;
            if (auto* m = o.GetComponent<RectMask2D>(); m && m->Enabled()) return true;
            return false;
        }();
        if (!clips) continue;
        const RectTransform* rt = o.GetComponent<RectTransform>();
        // A mask without a RectTransform has no box to test and rejects nothing.
        if (rt && !RectUtility::RectangleContainsScreenPoint(*rt, screen, cam)) return false;
    }
    return true;
}

}  // namespace engine
