/*
 * Measures the UI as it is drawn at the moment of the call and returns a sorted list of faults
 * without repeats. The checker first takes the draw list and indexes its screen-space items by
 * object. It then checks each drawn item by itself, for text fit, the banner strip and the screen
 * edges, and after that each active layout group, whose cells are compared with their clipping
 * view, with each other and with their own contents. Nearly all comparisons use screen rectangles
 * with a small tolerance; text fit uses the element's own size.
 */
#include "tests/support/LayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "desktop/BannerPlaceholder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawWalk.h"

namespace e2e {

namespace {

using engine::GameObject;
using engine::Rect;

// Half a pixel either way is rounding, not a fault.
constexpr float kSlack = 1.0f;

std::string Describe(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.0f, %.0f %.0fx%.0f]", r.x, r.y, r.width, r.height);
    return buf;
}

// Tests one axis only (0 is x, 1 is y), so that a caller can leave out the axis a view scrolls
// along. Each edge may stick out by kSlack: a span of 0 to 100.8 passes in 0 to 100, while 0 to
// 101.5 does not.
bool Inside(const Rect& inner, const Rect& outer, int axis) {
    const float lo = axis == 0 ? inner.x : inner.y, hi = lo + (axis == 0 ? inner.width : inner.height);
    const float olo = axis == 0 ? outer.x : outer.y, ohi = olo + (axis == 0 ? outer.width : outer.height);
    return lo >= olo - kSlack && hi <= ohi + kSlack;
}

// The rectangles must overlap by more than `slack` on both axes. With slack 1, spans 0 to 100 and
// 99.5 to 200 do not count, since 99.5 is not below 99. With slack 0, merely touching edges do not
// count either.
bool Intersects(const Rect& a, const Rect& b, float slack) {
    return a.x < b.x + b.width - slack && b.x < a.x + a.width - slack && a.y < b.y + b.height - slack &&
           b.y < a.y + a.height - slack;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Disjoint rectangles give a size of zero instead of a negative one: spans 0 to 50 and 80 to
    // 100 meet at x0 = 80, x1 = 50, and the width -30 becomes 0. Callers test for that zero to
    // skip what is clipped away.
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

Rect ScreenRect(const GameObject& o) {
    const auto* rt = o.GetComponent<engine::RectTransform>();
    // An object without a RectTransform gives an empty rectangle, which CheckCells then skips as
    // invisible.
    return rt ? engine::RectUtility::ScreenBounds(*rt) : Rect{};
}

bool Clips(const GameObject& o) { return o.GetComponent<engine::RectMask2D>() || o.GetComponent<engine::Mask>(); }

const GameObject* ClippingAncestor(const GameObject& o) {
    // The walk starts at the parent, so a clipping component on the object itself is not
    // considered, and the nearest clipping ancestor wins.
    for (const engine::Transform* t = o.transform().Parent(); t; t = t->Parent())
        if (Clips(t->gameObject())) return &t->gameObject();
    return nullptr;
}

bool IgnoresLayout(const GameObject& o) {
    // An ignorer counts only while it is active and enabled, so a disabled one leaves the object
    // among the cells.
    for (const auto& c : o.Components())
        if (auto* ig = engine::ComponentCast<const engine::ILayoutIgnorer>(c.get()); ig && c->IsActiveAndEnabled() && ig->IgnoreLayout())
            return true;
    return false;
}

// Works on a snapshot: the draw list is collected once in the constructor and Run reads it.
// `drawn_` points into `items_`, so `items_` must not change after the index is built.
class Checker {
public:
    explicit Checker(engine::Scene& scene) : scene_(scene) {
        engine::UiDrawWalk::Collect(scene_, items_);
        for (const engine::UiDrawItem& item : items_) {
            // World-space items are left out, as the screen and banner limits do not apply to
            // them. An object with several items keeps the last one collected.
            if (item.mode == engine::RenderMode::WorldSpace) continue;
            drawn_[&item.graphic->gameObject()] = &item;
        }
    }

    std::vector<std::string> Run() {
        for (const auto& [object, item] : drawn_) {
            if (item->kind == engine::UiDrawKind::Text) CheckText(*object, static_cast<const engine::Text&>(*item->graphic));
            CheckBanner(*object, *item);
            CheckOnScreen(*object, *item);
        }
        for (engine::LayoutGroup* group : scene_.FindObjectsOfType<engine::LayoutGroup>())
            if (group->IsActiveAndEnabled()) CheckCells(group->gameObject());
        // The hash map yields objects in no fixed order, so sorting makes the result repeatable.
        // It also has to come before `unique`, which removes only neighbouring duplicates.
        std::sort(faults_.begin(), faults_.end());
        faults_.erase(std::unique(faults_.begin(), faults_.end()), faults_.end());
        return faults_;
    }

private:
    void Fault(const GameObject& o, const std::string& what) { faults_.push_back(o.transform().Path() + ": " + what); }

    void CheckText(const GameObject& o, const engine::Text& text) {
        if (text.DisplayText().empty()) return;
        const auto* rt = o.GetComponent<engine::RectTransform>();
        if (!rt) return;
        // The box and the preferred sizes are both the element's own units, not screen pixels, so
        // the comparison does not depend on the window size.
        const glm::vec2 box = rt->Size();
        const bool wraps = text.horizontalOverflow == engine::HorizontalWrapMode::Wrap;
        const float width = text.PreferredWidth(), height = text.PreferredHeight();
        char buf[160];
        // Wrapped text breaks to fit the width, so its excess shows up as height below; only
        // unwrapped text can be too wide.
        if (!wraps && width > box.x + kSlack) {
            std::snprintf(buf, sizeof buf, "\"%s\" is %.0f wide in a box %.0f wide", text.DisplayText().c_str(), width, box.x);
            Fault(o, buf);
        }
        if (height > box.y + kSlack) {
            std::snprintf(buf, sizeof buf, "\"%s\" is %.0f high in a box %.0f high (%.0f wide)", text.DisplayText().c_str(), height,
                          box.y, box.x);
            Fault(o, buf);
        }
    }

    // The banner covers the bottom of the screen on a device; what a player reads or taps
    // must stay clear of it.
    void CheckBanner(const GameObject& o, const engine::UiDrawItem& item) {
        // Plain images are exempt: backgrounds may run under the banner, and only text and objects
        // with a Button are checked.
        const bool readOrTapped = item.kind == engine::UiDrawKind::Text || o.GetComponent<engine::Button>();
        if (!readOrTapped) return;
        const engine::Screen& screen = engine::GetScreen(scene_);
        // The banner's canvas keeps its 720 x 1280 reference whole on the screen.
        const float scale = std::min(static_cast<float>(screen.width) / 720.0f, static_cast<float>(screen.height) / 1280.0f);
        // The smaller of the two ratios is what keeps the reference whole: a 1440 x 1280 window
        // gives min(2, 1) = 1, and 1080 x 1920 gives 1.5. The strip is then centred across the
        // screen with its bottom edge at y = 0.
        const engine::AdSize ad = engine::AdSize::Banner();
        const float w = ad.width * desktop::BannerPlaceholder::kUnitsPerPoint * scale;
        const float h = ad.height * desktop::BannerPlaceholder::kUnitsPerPoint * scale;
        const Rect banner{(screen.width - w) * 0.5f, 0.0f, w, h};
        // Only the part left after clipping is judged, so a row scrolled out of its view raises no
        // fault here.
        const Rect shown = item.clipped ? Intersection(item.screenRect, item.screenClip) : item.screenRect;
        if (shown.width > 0.0f && shown.height > 0.0f && Intersects(shown, banner, kSlack))
            Fault(o, "drawn at " + Describe(shown) + ", under the banner " + Describe(banner));
    }

    // What a player reads or taps lies on the screen, in a window of any shape.
    void CheckOnScreen(const GameObject& o, const engine::UiDrawItem& item) {
        const bool readOrTapped = item.kind == engine::UiDrawKind::Text || o.GetComponent<engine::Button>();
        if (!readOrTapped) return;
        const Rect shown = item.clipped ? Intersection(item.screenRect, item.screenClip) : item.screenRect;
        // Fully clipped elements are skipped, but an unclipped one wholly beyond the edge still
        // has a size and is reported.
        if (shown.width <= 0.0f || shown.height <= 0.0f) return;
        const engine::Screen& screen = engine::GetScreen(scene_);
        const Rect whole{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
        if (!Inside(shown, whole, 0) || !Inside(shown, whole, 1))
            Fault(o, "drawn at " + Describe(shown) + ", off the screen " + Describe(whole));
    }

    // The nearest drawn ancestor, the panel a view sits in.
    const GameObject* DrawnAncestor(const GameObject& o) const {
        for (const engine::Transform* t = o.transform().Parent(); t; t = t->Parent())
            if (drawn_.count(&t->gameObject())) return &t->gameObject();
        return nullptr;
    }

    void CheckView(const GameObject& view) {
        // Several groups can share one clipping view; the set lets the first of them check it and
        // the rest return at once.
        if (!checkedViews_.insert(&view).second) return;
        const GameObject* panel = DrawnAncestor(view);
        // Without a drawn ancestor there is no panel to measure the view against.
        if (!panel) return;
        const Rect v = ScreenRect(view), p = ScreenRect(*panel);
        if (!Inside(v, p, 0) || !Inside(v, p, 1))
            Fault(view, "the clipping view " + Describe(v) + " reaches out of " + panel->name + " " + Describe(p));
    }

    // Cells are the group's direct children that are active, have a RectTransform and take part in
    // the layout.
    void CheckCells(const GameObject& group) {
        std::vector<const GameObject*> cells;
        for (const engine::Transform* child : group.transform().Children()) {
            const GameObject& c = child->gameObject();
            if (c.ActiveInHierarchy() && c.GetComponent<engine::RectTransform>() && !IgnoresLayout(c)) cells.push_back(&c);
        }
        const GameObject* view = ClippingAncestor(group);
        // Without a clipping ancestor the limits start at the screen's origin and extend
        // practically without end, so only cells crossing x = 0 or y = 0 are reported by the test
        // below.
        const Rect clip = view ? ScreenRect(*view) : Rect{0.0f, 0.0f, 1e9f, 1e9f};
        // Scrolling is recognised only when the ScrollRect sits on the clipping object itself;
        // otherwise both axes are checked.
        const engine::ScrollRect* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
        if (view) CheckView(*view);

        std::vector<std::pair<const GameObject*, Rect>> visible;
        for (const GameObject* c : cells) {
            const Rect r = ScreenRect(*c);
            // Cells scrolled completely out of the view are dropped before any check, so they take
            // no part in the overlap test either.
            if (r.width <= 0.0f || r.height <= 0.0f || !Intersects(r, clip, 0.0f)) continue;
            visible.emplace_back(c, r);
            for (int axis = 0; axis < 2; ++axis) {
                // A vertical list may cut a cell at its top or bottom, but a cell reaching out
                // sideways is still a fault.
                const bool scrolls = scroll && (axis == 0 ? scroll->horizontal : scroll->vertical);
                if (!scrolls && !Inside(r, clip, axis))
                    Fault(*c, std::string("the cell ") + Describe(r) + " lies outside " + (view ? view->name : "the screen") + " " +
                                  Describe(clip) + (axis == 0 ? " across" : " up and down"));
            }
            CheckCellContent(*c, r);
        }
        // Starting j after i compares each pair once: three cells give 0-1, 0-2 and 1-2. The
        // tolerance lets neighbours share a rounded edge.
        for (std::size_t i = 0; i < visible.size(); ++i)
            for (std::size_t j = i + 1; j < visible.size(); ++j)
                if (Intersects(visible[i].second, visible[j].second, kSlack))
                    Fault(*visible[i].first, "the cell " + Describe(visible[i].second) + " overlaps its neighbour " +
                                                 visible[j].first->name + " " + Describe(visible[j].second));
    }

    // Compares what is drawn below the cell, at any depth, with the full cell rectangle, even
    // where the view cuts the cell. The contents are clipped first, so a part hidden by a mask
    // does not count as reaching out.
    void CheckCellContent(const GameObject& cell, const Rect& box) {
        for (const auto& [object, item] : drawn_) {
            if (object == &cell || !object->transform().IsChildOf(cell.transform())) continue;
            const Rect shown = item->clipped ? Intersection(item->screenRect, item->screenClip) : item->screenRect;
            if (shown.width <= 0.0f || shown.height <= 0.0f) continue;
            if (!Inside(shown, box, 0) || !Inside(shown, box, 1))
                Fault(*object, "drawn at " + Describe(shown) + ", out of its cell " + cell.name + " " + Describe(box));
        }
    }

    engine::Scene& scene_;
    std::vector<engine::UiDrawItem> items_;
    std::unordered_map<const GameObject*, const engine::UiDrawItem*> drawn_;
    std::unordered_set<const GameObject*> checkedViews_;
    std::vector<std::string> faults_;
};

}  // namespace

// A new checker is made for each call, so a test that changes the UI calls again to see the
// effect.
std::vector<std::string> LayoutFaults(engine::Scene& scene) { return Checker(scene).Run(); }

}  // namespace e2e
