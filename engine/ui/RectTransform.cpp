/*
 * Turns anchors, pivot, size and anchored position into the Transform's local x and y, and turns
 * moves made by others back into an anchored position. Adopt reads the Transform and Apply writes
 * it; writtenLocal_, the last value known to both, tells an outside move from our own. Adopt has
 * to come before any change of the box and before Apply, or the outside move is measured against
 * the wrong box or overwritten. The tree versions carry each box down to the children, so a walk
 * need not climb to the parents again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform)

void RectTransform::Declare(FieldList<RectTransform>& f) {
    f.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_);
}

glm::vec2 RectTransform::SizeDelta() const {
    if (sizeDelta_) return *sizeDelta_;
    // Decided for each axis on its own: anchors 0.5 and 0.5 on x with 0 and 1 on y give (100, 0).
    return {anchorMin_.x == anchorMax_.x ? 100.0f : 0.0f, anchorMin_.y == anchorMax_.y ? 100.0f : 0.0f};
}

glm::vec2 RectTransform::SizeIn(const glm::vec2& parentSize, const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                                const glm::vec2& sizeDelta) {
    // A parent 400 wide with anchors 0.25 and 0.75 and a size delta of -20 gives 400 * 0.5 - 20 =
    // 180.
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

RectTransform* RectTransform::ParentRect() const {
    // Looks at the direct parent only; a plain object in between cuts the chain, and the box is
    // then placed in a zero-sized one.
    Transform* p = transform().Parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Rect RectTransform::ParentRectOrZero() const {
    const RectTransform* p = ParentRect();
    return p ? p->LocalRect() : Rect{};
}

Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
    const glm::vec2 size = SizeIn(parentRect.Size(), anchorMin_, anchorMax_, SizeDelta());
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Climbs the whole chain of parent boxes on each call, since each box needs the one above it.
Rect RectTransform::LocalRect() const { return LocalRectIn(ParentRectOrZero()); }

glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // With a parent running from -200 to 200, anchors 0.25 and 0.75 and pivot 0.5, the reference
    // is -200 + 400 * 0.5 = 0.
    return parentRect.Min() + parentRect.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    // Before the first write the Transform holds nothing from this class, so the field is the only
    // answer.
    if (!written_) return anchoredPosition_;
    const glm::vec3 lp = transform().LocalPosition();
    // An unmoved Transform returns the stored value, which avoids rounding from subtracting the
    // reference. A moved one is converted on the fly, without storing the result.
    if (lp.x == writtenLocal_.x && lp.y == writtenLocal_.y) return anchoredPosition_;
    return glm::vec2(lp) - AnchorReference(ParentRectOrZero());
}

// Size 100, pivot 0.5 and position 10 give offsets of -40 and 60.
glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - SizeDelta() * pivot_; }
glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + SizeDelta() * (glm::vec2(1.0f) - pivot_); }

Rect RectTransform::RectInParentSpace() const {
    const Rect r = LocalRect();
    const glm::vec3 lp = transform().LocalPosition();
    return {r.x + lp.x, r.y + lp.y, r.width, r.height};
}

std::array<glm::vec3, 4> RectTransform::LocalCorners() const {
    const Rect r = LocalRect();
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.y + r.height, 0.0f), glm::vec3(r.x + r.width, r.y + r.height, 0.0f),
            glm::vec3(r.x + r.width, r.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    std::array<glm::vec3, 4> c = LocalCorners();
    const glm::mat4& m = transform().LocalToWorld();
    for (glm::vec3& p : c) p = glm::vec3(m * glm::vec4(p, 1.0f));
    return c;
}

// ---------------------------------------------------------------- writing the Transform

void RectTransform::Adopt(const Rect& parentRect) {
    if (!written_) return;
    const glm::vec3 lp = transform().LocalPosition();
    if (lp.x == writtenLocal_.x && lp.y == writtenLocal_.y) return;
    anchoredPosition_ = glm::vec2(lp) - AnchorReference(parentRect);
    // Remembering the adopted place keeps the same move from being converted again later, against
    // a parent box that may have changed.
    writtenLocal_ = glm::vec2(lp);
}

// With countChange false the move goes through SetLocalPositionKeepVersion instead of the normal
// setter.
void RectTransform::Apply(const Rect& parentRect, bool countChange) {
    const glm::vec2 target = AnchorReference(parentRect) + anchoredPosition_;
    const glm::vec3 lp = transform().LocalPosition();
    // Writing an unchanged value would still mark the subtree's world poses stale.
    if (lp.x != target.x || lp.y != target.y) {
        if (countChange) transform().SetLocalPosition({target.x, target.y, lp.z});
        else transform().SetLocalPositionKeepVersion({target.x, target.y, lp.z});
    }
    // Recorded even when the Transform already matched, so Adopt has a baseline for spotting later
    // moves.
    writtenLocal_ = target;
    written_ = true;
}

namespace {
template <class F>
void ForEachChildRect(const Transform& t, F&& f) {
    // A child without a RectTransform is passed over together with everything below it.
    for (Transform* child : t.Children())
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) f(*rt);
}
}  // namespace

void RectTransform::AdoptTree(const Rect& parentRect) {
    Adopt(parentRect);
    // The box comes from the fields and the parent's box, not from the Transform, so it is still
    // the box the children were last placed in as long as no field has changed.
    const Rect own = LocalRectIn(parentRect);
    ForEachChildRect(transform(), [&](RectTransform& c) { c.AdoptTree(own); });
}

void RectTransform::ApplyTree(const Rect& parentRect) {
    Apply(parentRect);
    const Rect own = LocalRectIn(parentRect);
    ForEachChildRect(transform(), [&](RectTransform& c) { c.ApplyTree(own); });
}

void RectTransform::SyncTree(const Rect& parentRect) {
    Adopt(parentRect);
    Apply(parentRect);
    const Rect own = LocalRectIn(parentRect);
    ForEachChildRect(transform(), [&](RectTransform& c) { c.SyncTree(own); });
}

void RectTransform::SyncTree() { SyncTree(ParentRectOrZero()); }

void RectTransform::SyncSelf() {
    const Rect pr = ParentRectOrZero();
    Adopt(pr);
    Apply(pr);
}

void RectTransform::Awake() {
    // The top of a world-space tree hangs under a plain object, where its anchored
    // position is its local position: the data places it with "position", and writing
    // an anchored position it never gave would drop it to its parent's origin.
    if (!ParentRect() && anchoredPosition_ == glm::vec2(0.0f)) {
        const glm::vec3 lp = transform().LocalPosition();
        anchoredPosition_ = {lp.x, lp.y};
    }
    const Rect pr = ParentRectOrZero();
    // Has an effect only if the element was already written before Awake; otherwise the fields go
    // straight to the Transform.
    Adopt(pr);
    Apply(pr);
}

// A change of the box moves the children's anchor points: they keep their anchored
// positions, so every Transform below is written again. Moves made by others are taken
// in first, against the old boxes.
template <class F>
void RectTransform::ChangeBox(F&& change) {
    // The parent's box does not depend on this element, so one reading serves both before and
    // after the change.
    const Rect pr = ParentRectOrZero();
    AdoptTree(pr);
    // Copied after AdoptTree, so a position taken over from the Transform does not count as a
    // change made by the setter.
    const glm::vec2 amin = anchorMin_, amax = anchorMax_, pivot = pivot_, sd = SizeDelta(), ap = anchoredPosition_;
    change();
    // A box that changes size moves no Transform of its own, so say so explicitly.
    if (amin != anchorMin_ || amax != anchorMax_ || pivot != pivot_ || sd != SizeDelta() || ap != anchoredPosition_)
        transform().NoteHierarchyChange();
    ApplyTree(pr);
}

// ---------------------------------------------------------------- setters

bool RectTransform::ParentControlsLayout() const {
    const Transform* p = transform().Parent();
    if (!p) return false;
    // A self controller on the parent counts too, as it is also an ILayoutController.
    for (const auto& c : p->gameObject().Components())
        if (c->Enabled() && !c->IsDestroyed() && ComponentCast<ILayoutController>(c.get())) return true;
    return false;
}

// A box moved by its own setter is written at once, and no layout reads where it lies
// unless its parent places it; only then does the canvas need a layout pass for it.
// Scrolling lists and moving backgrounds rely on that to stay cheap.
void RectTransform::SetAnchoredPosition(const glm::vec2& v) {
    const Rect pr = ParentRectOrZero();
    Adopt(pr);
    // Compared after Adopt, so v is measured against where the element really is and not against a
    // stale field.
    const bool counted = v != anchoredPosition_ && ParentControlsLayout();
    if (counted) transform().NoteHierarchyChange();
    anchoredPosition_ = v;
    Apply(pr, counted);
}

void RectTransform::SetAnchorMin(const glm::vec2& v) {
    if (v == anchorMin_) return;
    ChangeBox([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(const glm::vec2& v) {
    if (v == anchorMax_) return;
    ChangeBox([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    // Both anchors change in one step, so the subtree is walked once and never placed with only
    // one of them new.
    ChangeBox([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(const glm::vec2& v) {
    if (v == pivot_) return;
    ChangeBox([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(const glm::vec2& v) {
    // An unset size never equals v, so setting (100, 100) on it still stores the value, which then
    // no longer follows the anchors.
    if (sizeDelta_ == v) return;
    ChangeBox([&] { sizeDelta_ = v; });
}

void RectTransform::SetOffsetMin(const glm::vec2& v) {
    // The lambda runs after AdoptTree, so the offset starts from the current position. Size 100,
    // pivot 0.5, position 0 and a corner moved from -50 to -30 give offset 20, size 80 and
    // position 10; the far corner stays at 10 + 40 = 50.
    ChangeBox([&] {
        const glm::vec2 sd = SizeDelta();
        const glm::vec2 offset = v - (anchoredPosition_ - sd * pivot_);
        sizeDelta_ = sd - offset;
        anchoredPosition_ += offset * (glm::vec2(1.0f) - pivot_);
    });
}

void RectTransform::SetOffsetMax(const glm::vec2& v) {
    // Mirror of SetOffsetMin: with the same box, moving the corner from 50 to 70 gives size 120
    // and position 10, and the near corner stays at 10 - 60 = -50.
    ChangeBox([&] {
        const glm::vec2 sd = SizeDelta();
        const glm::vec2 offset = v - (anchoredPosition_ + sd * (glm::vec2(1.0f) - pivot_));
        sizeDelta_ = sd + offset;
        anchoredPosition_ += offset * pivot_;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) return;
    const glm::vec2 parentSize = ParentRectOrZero().Size();
    glm::vec2 sd = SizeDelta();
    // In a parent 400 long with anchors 0 and 1, a size of 300 needs a delta of -100. The other
    // axis keeps its delta, but a default there becomes a stored value.
    sd[axis] = size - parentSize[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    glm::vec2 amin = anchorMin_, amax = anchorMax_, sd = SizeDelta();
    amin[axis] = anchor;
    amax[axis] = anchor;
    sd[axis] = size;
    const Rect pr = ParentRectOrZero();
    Adopt(pr);
    // Read after Adopt, so a move by others along the other axis is kept.
    glm::vec2 ap = anchoredPosition_;
    // From the right edge with inset 10, size 50 and pivot 0.5, the position is -10 - 25 = -35, so
    // the box spans -60 to -10 from that edge.
    ap[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    // Layout groups call this for every child every frame; an unchanged box is cheap.
    if (amin == anchorMin_ && amax == anchorMax_ && sizeDelta_ == sd && ap == anchoredPosition_) {
        // Equal fields do not mean an equal place: a parent box that changed moves the anchor
        // point, so the Transform is still checked.
        Apply(pr);
        return;
    }
    const Rect oldBox = LocalRectIn(pr);
    // The children take in outside moves against the old box; once the fields below change, that
    // box can no longer be computed. This element has already adopted its own.
    ForEachChildRect(transform(), [&](RectTransform& c) { c.AdoptTree(oldBox); });
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    anchoredPosition_ = ap;
    transform().NoteHierarchyChange();
    ApplyTree(pr);
}

}  // namespace engine
