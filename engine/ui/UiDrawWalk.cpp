/*
 * Flattens the canvas trees into a list of draw items, and separately into a plain list of
 * graphics. Collect starts one Walker per sorted canvas; its Visit goes down the tree depth first,
 * passing alpha and clip by way of arguments, and Emit turns each visible graphic into an item.
 * CollectGraphics follows the same order and the same rule for canvases drawn apart, but applies
 * no alpha, mask or clip test.
 */
#include "engine/ui/UiDrawWalk.h"

#include <algorithm>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"

namespace engine {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    const glm::vec2 lo = glm::max(a.Min(), b.Min()), hi = glm::min(a.Max(), b.Max());
    // Boxes that do not meet give size 0, not a negative one: spans 0..100 and 150..200 give lo
    // 150, hi 100 and width 0. Emit relies on this to detect graphics that are clipped away.
    return {lo.x, lo.y, std::max(hi.x - lo.x, 0.0f), std::max(hi.y - lo.y, 0.0f)};
}

Rect BoundsOf(const std::array<glm::vec2, 4>& pts) {
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec2& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// While `on` is false the rectangles mean nothing and must not be intersected with, since an empty
// box would clip everything.
struct Clip {
    bool on = false;
    Rect canvas, screen;
};

// A nested canvas drawn apart from its parents' tree: `start` is where its own walk begins.
bool DrawnApart(const Component& c, const GameObject* start) {
    // The start object is exempt; otherwise the walk of a canvas that overrides sorting would end
    // at its own first object.
    auto* canvas = ComponentCast<const Canvas>(&c);
    return canvas && canvas->overrideSorting && canvas->Enabled() && &canvas->gameObject() != start;
}

// What the canvas groups above `o`, up to its root canvas's object, leave of its alpha.
float AlphaAbove(const GameObject& o, const GameObject& rootObject) {
    float alpha = 1.0f;
    // Begins at the parent because Visit applies the groups on `o` itself. Groups of 0.5 and 0.8
    // above leave 0.4.
    for (const Transform* t = o.transform().Parent(); t; t = t->Parent()) {
        bool ignoreParents = false;
        for (const auto& c : t->gameObject().Components())
            if (auto* g = ComponentCast<const CanvasGroup>(c.get()); g && g->Enabled()) {
                alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
                ignoreParents = ignoreParents || g->ignoreParentGroups;
            }
        // Tested after all the object's components, so the alpha of a group that ignores its
        // parents still counts while those higher up do not.
        if (ignoreParents || &t->gameObject() == &rootObject) break;
    }
    return alpha;
}

struct Walker {
    const GameObject* start;  // the object the walk began at
    const Canvas& root;
    const Transform& rootTransform;
    const Camera* camera;
    bool screenSpace;
    std::vector<UiDrawItem>& out;
    // Shared by the whole walk and raised for emitted items alone, so the indices of one canvas
    // run from 0 without gaps.
    int depth = 0;

    // Both rectangles are axis-aligned bounds of the four transformed corners, so a rotated box
    // yields a larger rectangle than its own. For a world-space canvas the screen rectangle stays
    // empty.
    void Boxes(const RectTransform& rt, std::array<glm::vec3, 4>& world, Rect& canvasRect, Rect& screenRect) const {
        world = rt.WorldCorners();
        std::array<glm::vec2, 4> inCanvas, onScreen;
        for (int i = 0; i < 4; ++i) {
            inCanvas[i] = glm::vec2(rootTransform.InverseTransformPoint(world[i]));
            onScreen[i] = glm::vec2(RectUtility::WorldToScreenPoint(camera, world[i]));
        }
        canvasRect = BoundsOf(inCanvas);
        screenRect = screenSpace ? BoundsOf(onScreen) : Rect{};
    }

    static UiDrawKind KindOf(const Graphic& g, bool& drawable) {
        drawable = true;
        if (ComponentCast<const Text>(&g)) return UiDrawKind::Text;
        if (ComponentCast<const RawImage>(&g)) return UiDrawKind::RawImage;
        if (ComponentCast<const UIParticleEmitter>(&g)) return UiDrawKind::Particles;
        if (ComponentCast<const Image>(&g)) return UiDrawKind::Image;
        drawable = false;  // a bare Graphic has nothing to draw
        return UiDrawKind::Image;
    }

    // `alpha` is a copy, so the groups found here affect this object and its children but not its
    // siblings.
    void Visit(const GameObject& o, float alpha, const Clip& clip) {
        if (!o.ActiveSelf()) return;
        for (const auto& c : o.Components()) {
            // Leaves out the whole subtree, which gets a walk of its own. This loop ends before
            // anything is emitted, so the place of the Canvas among the components does not
            // matter.
            if (DrawnApart(*c, start)) return;
            if (auto* g = ComponentCast<const CanvasGroup>(c.get()); g && g->Enabled())
                alpha = (g->ignoreParentGroups ? 1.0f : alpha) * std::clamp(g->alpha, 0.0f, 1.0f);
        }

        const RectTransform* rt = o.GetComponent<RectTransform>();
        const Mask* mask = o.GetComponent<Mask>();
        const bool masks = rt && ((mask && mask->Enabled()) || [&] {
                               const RectMask2D* m = o.GetComponent<RectMask2D>();
                               return m && m->Enabled();
                           }());
        if (rt)
            for (const auto& c : o.Components()) {
                auto* g = ComponentCast<const Graphic>(c.get());
                if (!g || !g->Enabled()) continue;
                // Hides the graphics on the mask's object; the mask still clips the children
                // below.
                if (mask && mask->Enabled() && !mask->showMaskGraphic) continue;
                Emit(*g, *rt, alpha, clip);
            }

        // A mask clips its children, not its own object: the graphics above were emitted with
        // `clip`, and the children get `inner`. Nested masks narrow the area step by step.
        Clip inner = clip;
        if (masks) {
            std::array<glm::vec3, 4> w;
            Rect cr, sr;
            Boxes(*rt, w, cr, sr);
            inner.canvas = clip.on ? Intersect(clip.canvas, cr) : cr;
            inner.screen = clip.on ? Intersect(clip.screen, sr) : sr;
            inner.on = true;
        }
        for (const Transform* child : o.transform().Children()) Visit(child->gameObject(), alpha, inner);
    }

    void Emit(const Graphic& g, const RectTransform& rt, float alpha, const Clip& clip) {
        bool drawable;
        const UiDrawKind kind = KindOf(g, drawable);
        if (!drawable) return;
        UiDrawItem item;
        item.kind = kind;
        item.graphic = &g;
        item.canvas = &root;
        item.mode = root.Mode();
        item.camera = camera;
        const Color tinted = g.color * g.Tint();
        item.color = {tinted.r, tinted.g, tinted.b, tinted.a * alpha};
        // Comes before the corner transforms to spare that work for invisible graphics.
        if (item.color.a <= 0.0f) return;
        Boxes(rt, item.worldCorners, item.canvasRect, item.screenRect);
        if (clip.on) {
            item.clipped = true;
            item.canvasClip = clip.canvas;
            item.screenClip = clip.screen;
            // Particles fly outside their box, so only a box test for the others.
            const Rect left = Intersect(item.canvasRect, clip.canvas);
            if (kind != UiDrawKind::Particles && (left.width <= 0.0f || left.height <= 0.0f)) return;
        }
        item.depth = depth++;
        out.push_back(item);
    }
};

void CollectGraphics(const GameObject& o, const GameObject* start, std::vector<Graphic*>& out) {
    if (!o.ActiveSelf()) return;
    for (const auto& c : o.Components())
        if (DrawnApart(*c, start)) return;
    if (o.GetComponent<RectTransform>())
        for (const auto& c : o.Components())
            if (auto* g = ComponentCast<Graphic>(c.get()); g && g->Enabled() && !g->IsDestroyed()) out.push_back(g);
    // Children follow their parent's graphics, so later entries in `out` lie on top.
    for (const Transform* child : o.transform().Children()) CollectGraphics(child->gameObject(), start, out);
}

}  // namespace

void UiDrawWalk::GraphicsInDrawOrder(const Canvas& root, std::vector<Graphic*>& out) {
    out.clear();
    // The walk checks each object's own active flag from the root down, so inactive objects above
    // the root have to be ruled out here.
    if (root.gameObject().ActiveInHierarchy()) CollectGraphics(root.gameObject(), &root.gameObject(), out);
}

void UiDrawWalk::Collect(Scene& scene, std::vector<UiDrawItem>& out) {
    out.clear();
    CanvasSystem* cs = scene.FindSystem<CanvasSystem>();
    if (!cs) return;
    // Kept between calls so the walk does not allocate once warmed up.
    static thread_local std::vector<Canvas*> roots;
    cs->SortingCanvasesInDrawOrder(roots);
    for (const Canvas* c : roots) {
        // A nested canvas drawn apart is drawn in its root's space, as in place.
        const Canvas& root = *c->RootCanvas();
        const RenderMode mode = root.Mode();
        // A new Walker for each canvas restarts depth at 0. The space and camera come from the
        // root, while the walk starts at the canvas's own object.
        Walker w{&c->gameObject(), root, root.transform(), root.EventCamera(), mode != RenderMode::WorldSpace, out};
        const float alpha = c == &root ? 1.0f : AlphaAbove(c->gameObject(), root.gameObject());
        // Starts with no clip, so masks above a canvas drawn apart do not cut it, although the
        // group alpha above it still applies.
        w.Visit(c->gameObject(), alpha, Clip{});
    }
}

}  // namespace engine
