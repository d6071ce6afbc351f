#pragma once
#include <glm/glm.hpp>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Local pose, parent and ordered children of one GameObject. World values are
// cached and recomputed lazily after a change anywhere above.
class Transform : public Component {
    ENGINE_COMPONENT(Transform, Component)
public:
    glm::vec3 LocalPosition() const { return localPosition_; }
    glm::quat LocalRotation() const { return localRotation_; }
    glm::vec3 LocalScale() const { return localScale_; }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalPosition(const glm::vec3& p);
    // SetLocalPosition without counting a hierarchy change: for a rect transform that
    // places itself where no layout reads its place (see HierarchyVersion).
    void SetLocalPositionKeepVersion(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 EulerAngles() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    void SetForward(const glm::vec3& forward);
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& up = glm::vec3(0, 1, 0));
    void Rotate(const glm::vec3& eulerDegrees);  // in local space
    void Translate(const glm::vec3& delta);      // in world space

    const glm::mat4& LocalToWorld() const;
    // A number that changes whenever the world pose may have changed since it was last
    // read: a cache of something worked out from the pose holds while this stays the same.
    std::uint32_t PoseStamp() const {
        if (dirty_) Recompute();
        return poseStamp_;
    }
    const glm::mat4& WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;

    Transform* Parent() const { return parent_; }
    // Keeps the world pose by default, like moving an object in the editor.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    Transform* GetChild(int index) const;
    using ChildList = std::vector<Transform*, PoolAllocator<Transform*>>;
    const ChildList& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Finds a descendant by a '/'-separated path of names ("Panel/Button").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    Transform* Root();
    const Transform* Root() const;
    // Path from the root, names joined by '/'.
    std::string Path() const;

    // Grows with every change inside this subtree that UI layout reads: children added,
    // removed or reordered, components added, destroyed, enabled or disabled, objects
    // shown or hidden, boxes of rect transforms, local positions of the objects below
    // (this object's own position counts for its parent's subtree). Unchanged means
    // none of these happened, so a canvas can skip a layout that would change nothing.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }
    // Counts a change of this object in its own subtree and in every one above.
    void NoteHierarchyChange() {
        for (Transform* t = this; t; t = t->parent_) ++t->hierarchyVersion_;
    }

    // Grows with every change of shape of any tree, anywhere: a parent set or cleared, a
    // component added, destroyed, enabled or disabled. Positions and showing or hiding do
    // not count. A cache of what lies on an object and above it (the canvas it belongs to,
    // the groups over a button) holds while this stays the same.
    static std::uint64_t StructureStamp() { return structureStamp_; }
    static void NoteStructureChange() { ++structureStamp_; }

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    void Recompute() const;
    // The pose and hierarchy of a new object, for a GameObject made new again.
    void Revive();
    void DetachFromParent();
    void AttachTo(Transform* parent, int index);

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    Transform* parent_ = nullptr;
    ChildList children_;
    std::uint64_t hierarchyVersion_ = 0;
    static inline std::uint64_t structureStamp_ = 1;

    mutable bool dirty_ = true;
    std::uint32_t poseStamp_ = 0;  // counts the times it went from clean to dirty
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::mat4 worldInverse_{1.0f};
    mutable bool inverseValid_ = false;
};

}  // namespace engine
