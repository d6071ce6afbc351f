/*
 * Manages a scene object's own state and its list of components. Changes are stored here first,
 * then the transform is told that the hierarchy changed, and the scene is called last so that it
 * sees the finished state.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {
    transform_.gameObject_ = this;
}

void GameObject::Revive(std::string_view newName) {
    // Grown at once to a size most names fit, so lives with ever longer names stop growing it.
    if (newName.size() > name.capacity()) name.reserve(std::max<std::size_t>(newName.size(), 31));
    name.assign(newName);
    tag.assign("Untagged");
    layer = 0;
    activeSelf_ = true;
    activeInHierarchy_ = false;
    isTemplate_ = false;
    destroyed_ = false;
    persistent_ = false;
    inScene_ = false;
    transform_.Revive();
    RenewHandle();
}

GameObject::~GameObject() {
    // Components go first: their destructors may still look at the transform.
    components_.clear();
}

void GameObject::SetActive(bool active) {
    // Setting the same value again does not reach the scene.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    transform_.NoteHierarchyChange();
    scene_->OnSetActive(*this);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    Object* o = type.Create();
    auto* c = dynamic_cast<Component*>(o);
    // The cast also gives null when Create returned null; deleting null does nothing.
    if (!c) {
        delete o;
        Log::Error("cannot add component " + type.Name() + " to " + name);
        return nullptr;
    }
    AttachComponent(std::unique_ptr<Component>(c));
    return c;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    // The transform is a member outside components_, so it is matched first, also for its base
    // types.
    if (Transform::StaticType().IsA(type)) return const_cast<Transform*>(&transform_);
    for (auto& c : components_)
        if (!c->destroyed_ && c->Type().IsA(type)) return c.get();
    return nullptr;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    // Taken before the move, which leaves c empty.
    Component* raw = c.get();
    components_.push_back(std::move(c));
    transform_.NoteHierarchyChange();
    Transform::NoteStructureChange();
    scene_->OnComponentAttached(*raw);
}

}  // namespace engine
