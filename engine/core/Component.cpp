/*
 * Holds the parts of Component that need the full GameObject and Scene types, which its header
 * only declares. The accessors go through gameObject_ and need it to be set. The setters also work
 * without an object; they return early when the value is unchanged, and otherwise store the flag
 * before telling the scene.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

const TypeInfo& Component::StaticType() {
    static TypeInfo* info = [] {
        auto* t = new TypeInfo("Component", typeid(Component), nullptr, nullptr);
        // A class that skipped ENGINE_COMPONENT still gets its Update called.
        t->hasUpdate = true;
        t->hasLateUpdate = true;
        TypeRegistry::Instance().Add(t);
        return t;
    }();
    return *info;
}

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
const FrameTime& Component::Time() const { return gameObject_->scene().Time(); }
engine::Random& Component::Random() const { return gameObject_->scene().Random(); }
engine::Platform& Component::Platform() const { return gameObject_->scene().Platform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Transform::NoteStructureChange();
    if (gameObject_) gameObject_->transform().NoteHierarchyChange();
    // A destroyed component still takes the new flag, but the scene's enable handling is not run
    // for it.
    if (gameObject_ && !destroyed_) gameObject_->scene().OnSetEnabled(*this);
}

void Component::SetSleeping(bool sleeping) {
    if (sleeping_ == sleeping) return;
    sleeping_ = sleeping;
    if (gameObject_) gameObject_->scene().OnSetSleeping(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

}  // namespace engine
