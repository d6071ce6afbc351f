#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MainLoopQueue.h"
#include "engine/core/RunList.h"
#include "engine/core/SceneSystem.h"
#include "engine/time/FrameTime.h"
#include "engine/time/Random.h"

namespace engine {

class Platform;
class AssetDb;

// The running world: objects, templates, the frame loop and per-scene systems.
class Scene {
public:
    // `platform` (engine/platform: clock, language, preferences, service backends)
    // outlives the scene; a scene made without one owns a default in-memory platform.
    explicit Scene(engine::Platform* platform = nullptr, std::uint64_t seed = 0);
    // How a scene made without a platform gets its own. The platform module installs it
    // when the engine library loads, so the core includes nothing of clocks, prefs or ads.
    using OwnedPlatform = std::unique_ptr<engine::Platform, void (*)(engine::Platform*)>;
    static void InstallDefaultPlatform(OwnedPlatform (*make)());
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // --- objects ---
    // A new, active object in the scene (under `parent` when given).
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // A template: never placed in the scene, never awoken; Instantiate copies it.
    GameObject* CreateTemplate(std::string name, Transform* parent = nullptr);
    // Deep copy of `original` (a template or a scene object), its children and components,
    // with references inside the original pointing into the copy. The copy is created
    // (Awake, OnEnable) before this returns.
    GameObject* Instantiate(GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    // Clones the component's object and returns the clone's counterpart of that very
    // component (the second of its class when the original is the second).
    template <class T>
    T* Instantiate(T& originalComponent, Transform* parent = nullptr) {
        return static_cast<T*>(InstantiateComponent(originalComponent, parent));
    }

    // Takes the object (and its subtree) out of the scene at once; memory and the
    // destroy callbacks follow at this frame's destroy step.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    // The object (a root) survives LoadFresh.
    void DontDestroyOnLoad(GameObject* object);

    const std::vector<GameObject*>& Roots() const { return roots_; }
    int RootIndexOf(const GameObject& object) const;
    // First active object with this name, or a '/'-separated path from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    // Templates by name, as the scene data registered them.
    GameObject* FindTemplate(std::string_view name) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (Visible(o.get(), includeInactive))
                if (auto* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (Visible(o.get(), includeInactive))
                for (auto& c : o->Components())
                    if (!c->IsDestroyed())
                        if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    std::size_t ObjectCount() const;

    // --- frame ---
    void Tick(float dt);
    FrameTime& Time() { return time_; }
    const FrameTime& Time() const { return time_; }
    engine::Random& Random() { return random_; }
    engine::Platform& Platform() { return *platform_; }
    MainLoopQueue& MainLoop() { return mainLoop_; }

    // Application focus and lifetime, raised in headless runs too.
    void RaisePause(bool paused);
    // Quit goes to every component before anything is torn down.
    void RaiseQuit();
    bool IsTearingDown() const { return tearingDown_; }

    // --- loading ---
    // While loading, objects are built without callbacks; EndLoad creates every
    // active component in execution order, then enables it. AbortLoad drops what
    // the load made, with no callbacks, so a bad file never half-loads.
    void BeginLoad();
    void EndLoad();
    void AbortLoad();
    bool IsLoading() const { return loading_; }
    // What the current load has made so far, templates included.
    std::vector<GameObject*> LoadingObjects() const;
    // Destroys every object that is not DontDestroyOnLoad, and every template.
    void UnloadAll();
    void RegisterTemplate(std::string name, GameObject* root);

    // --- layers ---
    // -1 for a name that is not defined.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    bool SetLayerName(int layer, std::string name);

    // --- systems ---
    template <class S>
    S& System() {
        std::size_t slot = SystemSlot<S>();
        if (slot >= systems_.size()) systems_.resize(slot + 1);
        if (!systems_[slot]) {
            auto sys = std::make_unique<S>(*this);
            S* raw = sys.get();
            systems_[slot] = std::move(sys);
            stepSystems_[static_cast<std::size_t>(S::kStep)].push_back(raw);
            return *raw;
        }
        return static_cast<S&>(*systems_[slot]);
    }
    template <class S>
    S* FindSystem() const {
        std::size_t slot = SystemSlot<S>();
        return slot < systems_.size() ? static_cast<S*>(systems_[slot].get()) : nullptr;
    }

    AssetDb& Assets() { return *assets_; }

    // Internal, for GameObject/Transform/Component.
    void OnComponentAttached(Component& c);
    void Reparent(GameObject& object, GameObject* newParent);
    void OnSetActive(GameObject& object);
    void OnSetEnabled(Component& c);
    void OnSetSleeping(Component& c);

private:
    static std::size_t NextSystemSlot();
    template <class S>
    static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }

    // Null entries are the places of freed objects, closed up now and then.
    bool Visible(const GameObject* o, bool includeInactive) const {
        return o && o->inScene_ && !o->destroyed_ && !o->isTemplate_ && (includeInactive || o->activeInHierarchy_);
    }
    // What one Instantiate works with; nested ones (from the clone's Awake) take the next.
    struct CloneScratch {
        CloneContext ctx;
        std::vector<std::pair<Component*, Component*>> pairs;
    };
    class CloneLease;
    // A new object for the scene's list: a freed one made new again when there is one.
    GameObject* TakeObject(std::string_view name);
    void FreeObject(GameObject& object);
    GameObject* NewObject(std::string name, Transform* parent, bool isTemplate);
    GameObject* CloneTree(GameObject& src, CloneScratch& scratch);
    GameObject* Clone(GameObject& original, Transform* parent, CloneScratch& scratch);
    Component* InstantiateComponent(Component& original, Transform* parent);
    void PlaceInScene(GameObject& root);
    // Works out which components of the subtree change activity and runs their callbacks.
    // The lists live in shared buffers, each nested call on its own tail, so showing and
    // hiding allocate nothing.
    void ApplyActivity(GameObject& object, bool parentActive);
    void PropagateActive(GameObject& object, bool parentActive);
    void RunActivation(std::size_t activatedFrom, std::size_t deactivatedFrom);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void NotifyDeactivated(Component& c);
    void NotifyDestroyed(Component& c);
    void QueueStart(Component& c);
    void MarkDestroyed(GameObject& object);
    void ReleaseObject(GameObject& object);
    void RunSystems(FrameStep step);
    void RunStartStep();
    void RunUpdateStep();
    void RunLateUpdateStep();
    void RunDestroyStep();
    void FreeReleased();
    void ReleaseComponent(Component& c);
    // While the scene walks a list of components (a frame step, an activation, a
    // broadcast), destroyed objects keep their memory and their list entries, so a
    // DestroyImmediate inside a callback neither frees what the walk holds nor shifts
    // the list under it; the memory goes when the outermost walk ends.
    class WalkGuard;
    void RemoveDestroyedFromLists();
    template <class F>
    void ForEachLiveComponent(F&& f);

    OwnedPlatform ownedPlatform_{nullptr, nullptr};
    engine::Platform* platform_;
    std::unique_ptr<AssetDb> assets_;
    FrameTime time_;
    engine::Random random_;
    MainLoopQueue mainLoop_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t objectHoles_ = 0;
    // Freed objects waiting for a new life (none under AddressSanitizer, which should see
    // every use of a freed one), apart by whether their name has room for a long one, so
    // short names do not use up the objects long ones fit in.
    std::vector<std::unique_ptr<GameObject>> spareObjects_, spareLongNamed_;
    std::vector<GameObject*> freeObjects_;  // released, their memory goes at FreeReleased
    std::vector<GameObject*> roots_;
    std::vector<std::pair<std::string, GameObject*>> templates_;

    RunList updates_{&Component::inUpdates_};
    RunList lateUpdates_{&Component::inLateUpdates_};
    std::vector<Component*> startQueue_, startBatch_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> destroyedComponents_;
    std::vector<GameObject*> releaseRoots_;
    std::vector<Component*> releaseComponents_;
    std::vector<Transform*> releaseStack_, releaseOrder_;
    std::vector<Transform*> markStack_, placeStack_;
    std::vector<Component*> activated_, deactivated_;
    std::vector<std::unique_ptr<CloneScratch>> cloneScratch_;
    std::size_t cloneDepth_ = 0;
    std::vector<Component*> freeComponents_;  // destroyed alone, their callbacks run
    bool anyDestroyed_ = false;
    bool inDestroyStep_ = false;
    bool freePending_ = false;
    int walkDepth_ = 0;

    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::array<std::vector<SceneSystem*>, static_cast<std::size_t>(FrameStep::Count)> stepSystems_;

    std::array<std::string, 32> layerNames_;
    std::uint64_t nextCreationSeq_ = 1;
    bool loading_ = false;
    std::size_t loadFirstObject_ = 0;
    bool tearingDown_ = false;
};

}  // namespace engine
