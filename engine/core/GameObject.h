#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    ~GameObject() override;

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Shows or hides the object; components get their enable/disable (and, the first
    // time, creation) callbacks inside this call.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    // A template is never part of the running scene; its components only hold data.
    bool IsTemplate() const { return isTemplate_; }
    bool IsDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto* c = new T(std::forward<Args>(args)...);
        AttachComponent(std::unique_ptr<Component>(c));
        return c;
    }
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_base_of_v<T, Transform>)
            return static_cast<T*>(const_cast<Transform*>(&transform_));
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // On this object or a descendant, depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
        if (auto* c = GetComponent<T>()) return c;
        for (Transform* child : transform_.Children())
            if (includeInactive || child->gameObject().activeSelf_)
                if (auto* c = child->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;
    const ComponentList& Components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene& scene, std::string name);
    // A freed object made new again for the scene (its components went when it was freed);
    // its lists and strings keep their room, so making objects every frame allocates nothing.
    void Revive(std::string_view newName);

    void AttachComponent(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (Transform* child : transform_.Children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    Scene* scene_;
    Transform transform_;
    ComponentList components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;  // survives scene loads
    bool inScene_ = false;     // placed in the running scene (activation takes effect)
    std::size_t sceneSlot_ = 0;  // its place in the scene's list of objects
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
