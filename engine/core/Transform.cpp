/*
 * Keeps each object's local pose and turns it into world values on demand. Setters store a local
 * value, then mark the node and its subtree dirty; the next world read goes through Recompute,
 * which asks the parent first and so refreshes stale ancestors on the way. World setters convert
 * into the parent's space and end in the local ones. Edits to child lists raise the version
 * counters that outside caches compare.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Transform)

void Transform::MarkDirty() {
    // A dirty node's subtree is dirty already, so the walk stops there.
    if (dirty_) return;
    dirty_ = true;
    // The early return above means a node that stays dirty is not counted again, so PoseStamp
    // recomputes first to leave it clean for the next change.
    ++poseStamp_;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::Revive() {
    localPosition_ = glm::vec3(0.0f);
    localRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    localScale_ = glm::vec3(1.0f);
    parent_ = nullptr;
    children_.clear();
    // Counts on from its last life, so no cache keyed by this transform mistakes it for unchanged.
    ++hierarchyVersion_;
    ++poseStamp_;
    // Set directly, not through MarkDirty: the child list is empty by now and the stamp is already
    // raised.
    dirty_ = true;
    inverseValid_ = false;
    RenewHandle();
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position (5,
// 0, 0), the local point (1, 0, 0) lands at (7, 0, 0). Reading the parent cleans it too, so a
// clean node has clean ancestors, which is what lets MarkDirty stop at a dirty one.
void Transform::Recompute() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    if (parent_) {
        world_ = parent_->LocalToWorld() * local;
        worldRotation_ = glm::normalize(parent_->Rotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
    inverseValid_ = false;
}

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty_) Recompute();
    return world_;
}

const glm::mat4& Transform::WorldToLocal() const {
    if (dirty_ || !inverseValid_) {
        worldInverse_ = glm::inverse(LocalToWorld());
        // LocalToWorld may run Recompute, which clears this flag, so it is set only after that
        // call.
        inverseValid_ = true;
    }
    return worldInverse_;
}

// Setting the value a transform already has changes nothing: the cached world poses
// below stay right. Objects that re-place themselves every frame rely on that.
void Transform::SetLocalPosition(const glm::vec3& p) {
    if (p == localPosition_) return;
    // The change counts from the parent up, not for this node's own subtree; a root has no one
    // above to tell.
    if (parent_) parent_->NoteHierarchyChange();
    SetLocalPositionKeepVersion(p);
}

void Transform::SetLocalPositionKeepVersion(const glm::vec3& p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    dirty_ = false;  // force the walk so children are marked
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    // Normalized before the comparison, so passing (2, 0, 0, 0) to an unrotated transform is no
    // change.
    const glm::quat n = glm::normalize(q);
    if (n == localRotation_) return;
    localRotation_ = n;
    dirty_ = false;
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    if (s == localScale_) return;
    localScale_ = s;
    dirty_ = false;
    MarkDirty();
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(math::Euler(d)); }
glm::vec3 Transform::LocalEulerAngles() const { return math::ToEuler(localRotation_); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }
glm::quat Transform::Rotation() const {
    if (dirty_) Recompute();
    return worldRotation_;
}
glm::vec3 Transform::EulerAngles() const { return math::ToEuler(Rotation()); }
// Lengths of the world matrix's columns, so no axis comes out negative: a root scaled (-1, 1, 1)
// reads as (1, 1, 1).
glm::vec3 Transform::LossyScale() const {
    const glm::mat4& m = LocalToWorld();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Transform::SetPosition(const glm::vec3& p) {
    // Under an unrotated, unscaled parent at (10, 0, 0), the world point (12, 0, 0) is stored as
    // (2, 0, 0).
    SetLocalPosition(parent_ ? glm::vec3(parent_->WorldToLocal() * glm::vec4(p, 1.0f)) : p);
}
void Transform::SetRotation(const glm::quat& q) {
    // Solves parent * local = q for local, the reverse of the product in Recompute.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(math::Euler(d)); }
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::Forward() const { return Rotation() * math::kForward; }
glm::vec3 Transform::Right() const { return Rotation() * math::kRight; }
glm::vec3 Transform::Up() const { return Rotation() * math::kUp; }
void Transform::SetForward(const glm::vec3& f) { SetRotation(math::LookRotation(f)); }
void Transform::LookAt(const glm::vec3& p, const glm::vec3& up) {
    glm::vec3 d = p - Position();
    // A target at this very position gives no direction to face, so the rotation stays.
    if (glm::length(d) > 1e-6f) SetRotation(math::LookRotation(d, up));
}
void Transform::Rotate(const glm::vec3& e) { SetLocalRotation(localRotation_ * math::Euler(e)); }
void Transform::Translate(const glm::vec3& d) { SetPosition(Position() + d); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f)); }
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f));
}
// Uses the rotation alone, so unlike TransformPoint it ignores position and scale and keeps the
// vector's length.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(Rotation()) * d; }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject().scene().RootIndexOf(gameObject());
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index counts places after the removal: moving A to 2 in A, B, C, D gives B, C, A, D.
    // Clamping is also what lets SetAsLastSibling pass a huge index.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    parent_->NoteHierarchyChange();
}
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Must run while parent_ is still set, since the count climbs from the old parent.
    parent_->NoteHierarchyChange();
    parent_ = nullptr;
    NoteStructureChange();
}

// Expects a transform already detached, as it does not leave an earlier parent's list. It does not
// mark the pose dirty either; SetParent does that once the move is done.
void Transform::AttachTo(Transform* parent, int index) {
    parent_ = parent;
    if (!parent) return;
    auto& s = parent->children_;
    if (index < 0 || index > static_cast<int>(s.size())) s.push_back(this);
    else s.insert(s.begin() + index, this);
    parent->NoteHierarchyChange();
    NoteStructureChange();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a cycle
    // The world pose is read before the move, because afterwards these calls would answer for the
    // new parent.
    glm::vec3 wp = Position();
    glm::quat wr = Rotation();
    glm::vec3 ws = LossyScale();
    gameObject().scene().Reparent(gameObject(), parent ? &parent->gameObject() : nullptr);
    if (worldPositionStays) {
        glm::vec3 ps = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 becomes 0.5 on that axis; the floor keeps a flat
        // parent from dividing by zero.
        localScale_ = ws / glm::max(ps, glm::vec3(1e-6f));
        SetRotation(wr);
        SetPosition(wp);
    }
    // The parent changed and the scale was written directly, while the setters above may return
    // early, so the subtree is marked here in every case.
    dirty_ = false;
    MarkDirty();
}

// An empty path gives this transform itself. Only the first child with a matching name is
// followed, with no return to a later namesake if the rest of the path fails there.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject().name == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Root() { return const_cast<Transform*>(std::as_const(*this).Root()); }

const Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Starts with the root's own name, whereas Find expects names from the first level below the
// transform it is called on.
std::string Transform::Path() const {
    std::string path = gameObject().name;
    for (const Transform* t = parent_; t; t = t->parent_) path = t->gameObject().name + "/" + path;
    return path;
}

}  // namespace engine
