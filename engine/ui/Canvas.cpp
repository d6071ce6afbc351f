/*
 * Works out how large a canvas is, how it is scaled and where it stands in the world. Mode, scale
 * and event camera come from the topmost enabled canvas above it, so a nested canvas follows its
 * root. UpdateRootTransform turns them into size, scale, rotation and position, for root canvases
 * in the screen modes only. Around a layout pass, LayoutMayChange tells whether one is needed and
 * LayoutDone records the state it left. Root and rect lookups are cached against the structure
 * stamp.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas)

void Canvas::Declare(FieldList<Canvas>& f) {
    f.Field("renderMode", &Canvas::renderMode).Range(RenderMode::ScreenSpaceOverlay, RenderMode::WorldSpace)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("scaleMode", &Canvas::scaleMode).Range(CanvasScaleMode::ConstantPixelSize, CanvasScaleMode::ScaleWithScreenSize)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("screenMatchMode", &Canvas::screenMatchMode).Range(ScreenMatchMode::MatchWidthOrHeight, ScreenMatchMode::Shrink);
}

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

const Canvas* Canvas::RootCanvas() const {
    if (rootStamp_ == Transform::StructureStamp())
        if (const Canvas* cached = rootCanvas_.Get()) return cached;
    const Canvas* root = this;
    // The walk does not stop at the first hit: each enabled canvas higher up replaces the last, so
    // the topmost wins. With none above, the canvas is its own root.
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->Enabled()) root = c;
    rootStamp_ = Transform::StructureStamp();
    rootCanvas_ = const_cast<Canvas*>(root);
    return root;
}

Canvas* Canvas::RootCanvas() { return const_cast<Canvas*>(static_cast<const Canvas*>(this)->RootCanvas()); }

RenderMode Canvas::Mode() const { return RootCanvas()->ModeAsRoot(); }

RenderMode Canvas::ModeAsRoot() const {
    // PixelSize and UpdateRootTransform rely on this fallback: once the mode is ScreenSpaceCamera
    // they dereference worldCamera without a test of their own.
    if (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera) return RenderMode::ScreenSpaceOverlay;
    return renderMode;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    switch (Mode()) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera.Get();
        case RenderMode::WorldSpace: return root->worldCamera ? root->worldCamera.Get() : Camera::Main(scene());
    }
    return nullptr;
}

glm::vec2 Canvas::PixelSize() const {
    if (Mode() == RenderMode::ScreenSpaceCamera) {
        const Rect r = RootCanvas()->worldCamera->PixelRect();
        return {r.width, r.height};
    }
    const Screen& s = GetScreen(scene());
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (Mode() == RenderMode::WorldSpace) return 1.0f;
    // The floor keeps the result above zero, since UpdateRootTransform divides by it.
    if (root->scaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(root->scaleFactor, 1e-4f);
    const glm::vec2 px = PixelSize();
    const glm::vec2 ref = root->referenceResolution;
    // Sizes of zero would lead to a division by zero or log2(0) below.
    if (px.x <= 0.0f || px.y <= 0.0f || ref.x <= 0.0f || ref.y <= 0.0f) return 1.0f;
    const float byWidth = px.x / ref.x, byHeight = px.y / ref.y;
    switch (root->screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blended as exponents, so doubling and halving cancel out: ratios 2 and 0.5 at a match of 0.5
    // give 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(math::Lerp(std::log2(byWidth), std::log2(byHeight), math::Clamp01(root->matchWidthOrHeight)));
}

RectTransform* Canvas::rectTransform() const {
    if (rectStamp_ == Transform::StructureStamp()) return rect_.Get();
    rect_ = GetComponent<RectTransform>();
    rectStamp_ = Transform::StructureStamp();
    return rect_.Get();
}

void Canvas::ForceUpdateCanvases(Scene& scene) {
    if (CanvasSystem* cs = scene.FindSystem<CanvasSystem>()) cs->UpdateCanvases();
}

void Canvas::Awake() {
    if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    // What changed while it was off is not known.
    MarkLayoutStale();
    scene().System<CanvasSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (CanvasSystem* cs = scene().FindSystem<CanvasSystem>()) cs->RemoveCanvas(*this);
}

namespace {
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(1e-4f))); }
}  // namespace

void Canvas::UpdateRootTransform() {
    // A world canvas drives nothing, root or not; checked first, as most canvases are
    // world ones and the root test walks up the hierarchy.
    if (renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt || !IsRootCanvas()) return;
    const RenderMode mode = Mode();
    if (mode == RenderMode::WorldSpace) return;

    const float s = ScaleFactor();
    const glm::vec2 px = PixelSize();
    rt->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rt->SetPivot(glm::vec2(0.5f));
    // Size in canvas units: 1920x1080 pixels at scale 2 give 960x540, which the scale set below
    // stretches back.
    rt->SetSizeDelta(px / s);

    glm::vec3 position;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float worldScale = s;
    if (mode == RenderMode::ScreenSpaceOverlay) {
        // In overlay mode one world unit is one pixel, so the centre of a 1920x1080 screen is
        // (960, 540, 0).
        position = {px.x * 0.5f, px.y * 0.5f, 0.0f};
    } else {
        const Camera& cam = *worldCamera;
        const Transform& ct = cam.transform();
        position = ct.Position() + ct.Forward() * planeDistance;
        rotation = ct.Rotation();
        const float visibleHeight = cam.orthographic ? 2.0f * cam.orthographicSize
                                                     : 2.0f * planeDistance * std::tan(cam.fieldOfView * 0.5f * math::kDeg2Rad);
        // World units per canvas unit, so that the canvas fills the view. With orthographicSize 5
        // the view is 10 high; at 1000 pixels and s = 2 this gives 10 * 2 / 1000 = 0.02, and the
        // 500 unit canvas height comes out as 10 again.
        worldScale = px.y > 0.0f ? visibleHeight * s / px.y : 1.0f;
    }

    Transform& t = transform();
    const glm::vec3 parentScale = t.Parent() ? t.Parent()->LossyScale() : glm::vec3(1.0f);
    // Divided by the parent's scale so that worldScale is what remains in the world; the lower
    // bound avoids a division by zero.
    const glm::vec3 localScale = glm::vec3(worldScale) / glm::max(parentScale, glm::vec3(1e-6f));
    // Each part is written only when it is off by more than a small tolerance, so float noise does
    // not rewrite the transform on every update.
    if (!Near(t.LocalScale(), localScale)) t.SetLocalScale(localScale);
    if (math::Angle(t.Rotation(), rotation) > 1e-3f) t.SetRotation(rotation);
    if (!Near(t.Position(), position)) t.SetPosition(position);
    rt->Adopt(rt->ParentRectOrZero());
}

bool Canvas::LayoutMayChange() const {
    // The flag and the version are compared first; the inputs are looked at only when both say
    // nothing changed.
    return layoutStale_ || transform().HierarchyVersion() != layoutVersion_ || !layoutInputs_.Unchanged();
}

void Canvas::LayoutDone(std::uint64_t versionBefore) {
    const std::uint64_t after = transform().HierarchyVersion();
    // `versionBefore` has to be read before the pass. With 7 before and 9 after, the canvas stays
    // stale; if the next pass starts and ends at 9, it has settled and 9 is stored.
    if (after != versionBefore) {
        // It moved or resized something: only the next pass can tell it has settled.
        layoutStale_ = true;
        layoutInputs_.Clear();
        return;
    }
    layoutStale_ = false;
    layoutVersion_ = after;
    layoutInputs_.Capture(gameObject());
}

}  // namespace engine
