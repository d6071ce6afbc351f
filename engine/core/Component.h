#pragma once
// Engine code style, once for the whole engine/ tree:
// - namespace `engine`; types, methods and free functions PascalCase (GetComponent, SetActive);
// - accessors read like nouns (Position(), ActiveSelf(), Time(), Random(), Platform()),
//   mutators start with Set; one spelling per concept, on Scene and Component alike;
// - except the links to where a component lives, gameObject(), transform(), scene(),
//   rectTransform(): lowercase, as the game's code reads them, and because a member
//   Transform() would hide the type Transform inside every component class;
// - public data members and declared scene-data fields camelCase, private members end in '_';
// - time in float seconds; angles in degrees; Y up, +Z forward (engine/math/Math.h).
// Game code (game/) keeps the game's own names instead, even where they break this style.
#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
class FrameTime;
class Random;
class Platform;

// Behaviour attached to a GameObject. The scene calls the overridable steps:
//   Awake      once, when the object is first active in the hierarchy (inside the call that activates it);
//   OnEnable   each time the component becomes enabled on an active object, right after Awake the first time;
//   Start      once, at the next start step of a frame, before the first Update;
//   Update / LateUpdate  every frame while enabled on an active object;
//   OnDisable  when it stops being enabled-and-active; OnDestroy at the frame's destroy step.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const { return StaticType(); }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    bool HasStarted() const { return started_; }
    bool HasAwoken() const { return awoken_; }
    // Order of creation within the process; ties in execution order run by it.
    std::uint64_t CreationSeq() const { return creationSeq_; }

    // Short ways to the scene's services.
    const FrameTime& Time() const;
    engine::Random& Random() const;
    engine::Platform& Platform() const;

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // A sleeping component gets no Update or LateUpdate, and the frame spends nothing on
    // it; every other callback goes on. Woken inside a frame's update walk, it is updated
    // in that walk when its turn is still to come.
    void SetSleeping(bool sleeping);
    bool Sleeping() const { return sleeping_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class RunList;

    // The flags the update walk reads sit next to the vtable pointer, on the same cache line.
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool released_ = false;  // its disable and destroy callbacks have run
    bool sleeping_ = false;
    bool inUpdates_ = false;      // joined the scene's Update list
    bool inLateUpdates_ = false;  // joined the LateUpdate list
    GameObject* gameObject_ = nullptr;
    std::uint64_t creationSeq_ = 0;
};

namespace detail {
template <class C>
constexpr bool OverridesUpdate() {
    return !std::is_same_v<decltype(&C::Update), void (Component::*)()>;
}
template <class C>
constexpr bool OverridesLateUpdate() {
    return !std::is_same_v<decltype(&C::LateUpdate), void (Component::*)()>;
}

template <class C, class Base>
TypeInfo* MakeComponentType(const char* name, int executionOrder) {
    const TypeInfo* base = &Base::StaticType();
    TypeInfo::Factory factory;
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) factory = [] { return static_cast<Object*>(new C()); };
    auto* t = new TypeInfo(name, typeid(C), base, std::move(factory));
    if constexpr (DeclaresOwnFields<C>()) {
        FieldList<C> fields(*t);
        C::Declare(fields);
    }
    t->executionOrder = executionOrder;
    t->hasUpdate = OverridesUpdate<C>();
    t->hasLateUpdate = OverridesLateUpdate<C>();
    TypeRegistry::Instance().Add(t);
    return t;
}

template <class C, class Base>
TypeInfo* MakeAssetType(const char* name) {
    TypeInfo::Factory factory;
    if constexpr (!std::is_abstract_v<C>) factory = [] { return static_cast<Object*>(new C()); };
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_same_v<Base, Asset>) base = &Base::StaticType();
    auto* t = new TypeInfo(name, typeid(C), base, std::move(factory));
    if constexpr (DeclaresOwnFields<C>()) {
        FieldList<C> fields(*t);
        C::Declare(fields);
    }
    TypeRegistry::Instance().Add(t);
    return t;
}
}  // namespace detail

}  // namespace engine

// In the class body of every component: ENGINE_COMPONENT(MyClass, BaseClass)
#define ENGINE_COMPONENT(Class, BaseClass)                                          \
public:                                                                             \
    using Super = BaseClass;                                                        \
    static const ::engine::TypeInfo& StaticType();                                  \
    const ::engine::TypeInfo& Type() const override { return StaticType(); }       \
                                                                                    \
private:

// In exactly one .cpp per component class. The optional order is the class's start
// and update order (lower first); the game keeps its values in one table.
// Registration runs as a static initialiser that nothing else refers to, which is why
// engine/ and game/ are shared libraries (see the top-level CMakeLists.txt).
#define ENGINE_REGISTER_COMPONENT_ORDER(Class, Order)                               \
    const ::engine::TypeInfo& Class::StaticType() {                                 \
        static ::engine::TypeInfo* info =                                           \
            ::engine::detail::MakeComponentType<Class, Class::Super>(#Class, Order); \
        return *info;                                                               \
    }                                                                               \
    [[maybe_unused]] static const ::engine::TypeInfo& engine_registered_##Class = Class::StaticType();
#define ENGINE_REGISTER_COMPONENT(Class) ENGINE_REGISTER_COMPONENT_ORDER(Class, 0)

// Assets work the same way: ENGINE_ASSET(MyAsset, Base) and ENGINE_REGISTER_ASSET(MyAsset).
#define ENGINE_ASSET(Class, BaseClass)                                              \
public:                                                                             \
    using Super = BaseClass;                                                        \
    static const ::engine::TypeInfo& StaticType();                                  \
    const ::engine::TypeInfo& Type() const override { return StaticType(); }       \
                                                                                    \
private:
#define ENGINE_REGISTER_ASSET(Class)                                                \
    const ::engine::TypeInfo& Class::StaticType() {                                 \
        static ::engine::TypeInfo* info = ::engine::detail::MakeAssetType<Class, Class::Super>(#Class); \
        return *info;                                                               \
    }                                                                               \
    [[maybe_unused]] static const ::engine::TypeInfo& engine_registered_##Class = Class::StaticType();
