/*
 * Owns the scene's objects and takes them through creation, activation, the steps of a frame and
 * destruction. Activation first flags a whole tree and then calls the components, through buffers
 * that nested calls share. Destruction has three stages: marking makes handles read null and
 * queues the object, RunDestroyStep runs the callbacks, and FreeReleased gives up the memory once
 * no walk is in progress. Between BeginLoad and EndLoad or AbortLoad, activation is held back so
 * that a load wakes up as one. Tick fixes the order of the steps.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/AssetDb.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
Scene::OwnedPlatform (*g_makeDefaultPlatform)() = nullptr;
}

// Has to run before the first scene made with a null platform, whose constructor otherwise logs an
// error and aborts.
void Scene::InstallDefaultPlatform(OwnedPlatform (*make)()) { g_makeDefaultPlatform = make; }

Scene::Scene(engine::Platform* platform, std::uint64_t seed) : random_(seed) {
    if (!platform) {
        // Only a scene made before the engine library finished loading could miss it.
        if (!g_makeDefaultPlatform) {
            Log::Error("a scene needs a platform before the engine has installed its default");
            std::abort();
        }
        ownedPlatform_ = g_makeDefaultPlatform();
        platform = ownedPlatform_.get();
    }
    platform_ = platform;
    assets_ = std::make_unique<AssetDb>();
    layerNames_[0] = "Default";
    layerNames_[1] = "TransparentFX";
    layerNames_[2] = "Ignore Raycast";
    layerNames_[4] = "Water";
    layerNames_[5] = "UI";
}

Scene::~Scene() {
    tearingDown_ = true;
    for (auto& sys : systems_)
        if (sys) sys->OnSceneUnload(*this);
    // Destroy callbacks run for everything still alive, then memory goes.
    for (auto& o : objects_)
        if (o && !o->destroyed_ && o->inScene_) MarkDestroyed(*o);
    RunDestroyStep();
    // Objects go before systems_, so component destructors run while the systems still exist.
    objects_.clear();
    spareObjects_.clear();
    spareLongNamed_.clear();
    systems_.clear();
}

std::size_t Scene::NextSystemSlot() {
    // One counter for all scenes, so a slot number is not handed out twice. Loops over systems_
    // skip null entries.
    static std::size_t next = 0;
    return next++;
}

// ---------------------------------------------------------------- objects

GameObject* Scene::TakeObject(std::string_view name) {
    // An empty string's capacity is the size of its inline buffer. Where that is 15, a name of 20
    // characters needs heap memory, so a spare whose name already owns a larger buffer is tried
    // first. The other pool is the fallback, and a new object is made only when both are empty.
    const bool longName = name.size() > std::string().capacity();
    auto& first = longName ? spareLongNamed_ : spareObjects_;
    auto& second = longName ? spareObjects_ : spareLongNamed_;
    auto& spares = !first.empty() ? first : second;
    GameObject* o;
    if (!spares.empty()) {
        o = spares.back().release();
        spares.pop_back();
        o->Revive(name);
    } else {
        o = new GameObject(*this, std::string(name));
    }
    // Lets FreeObject find the object without a search; FreeReleased rewrites the slot when it
    // closes the gaps.
    o->sceneSlot_ = objects_.size();
    objects_.emplace_back(o);
    return o;
}

void Scene::FreeObject(GameObject& object) {
    std::size_t slot = object.sceneSlot_;
    // The slot is trusted only if it really holds this object. Otherwise a search decides, and an
    // object that is not in the list is left alone.
    if (slot >= objects_.size() || objects_[slot].get() != &object) {
        auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
        if (it == objects_.end()) return;
        slot = static_cast<std::size_t>(it - objects_.begin());
    }
    // Leaves a null in the list instead of erasing, so the slots of the other objects stay right.
    std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
    ++objectHoles_;
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the object is really deleted, so a late use of it gets reported
    // instead of landing in a reused object.
    owned.reset();
#else
    // Components go first: their destructors may still look at the transform.
    owned->components_.clear();
    // Judged by the capacity and not by the current name: an object that once had a long name
    // keeps its buffer while its name is short now.
    const bool roomy = owned->name.capacity() > std::string().capacity();
    (roomy ? spareLongNamed_ : spareObjects_).push_back(std::move(owned));
#endif
}

GameObject* Scene::NewObject(std::string name, Transform* parent, bool isTemplate) {
    GameObject* o = TakeObject(name);
    o->isTemplate_ = isTemplate;
    if (parent) {
        o->transform_.AttachTo(parent, -1);
        // The parent decides over the argument: a child of a template is a template, and a child
        // of a scene object is not. CreateTemplate sets the flag again after this.
        o->isTemplate_ = parent->gameObject().isTemplate_;
    } else if (!isTemplate) {
        // Templates without a parent stay out of roots_, so UnloadAll has to look for them in
        // objects_.
        roots_.push_back(o);
    }
    return o;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    GameObject* o = NewObject(std::move(name), parent, false);
    // Something made under a template becomes part of that template: it does not enter the scene
    // and no callback runs.
    if (o->isTemplate_) return o;
    o->inScene_ = true;
    if (loading_) return o;  // EndLoad works out activity for the whole load
    ApplyActivity(*o, parent ? parent->gameObject().activeInHierarchy_ : true);
    return o;
}

GameObject* Scene::CreateTemplate(std::string name, Transform* parent) {
    GameObject* o = NewObject(std::move(name), parent, true);
    o->isTemplate_ = true;
    return o;
}

void Scene::RegisterTemplate(std::string name, GameObject* root) { templates_.emplace_back(std::move(name), root); }

GameObject* Scene::FindTemplate(std::string_view name) const {
    // With duplicate names the first one registered wins. Destroyed templates keep their entry
    // until FreeReleased, hence the check.
    for (auto& [n, o] : templates_)
        if (n == name && !o->destroyed_) return o;
    return nullptr;
}

// Copies the tree parent first and records each original with its copy: objects, transforms and
// components in ctx, component pairs also in scratch.pairs. Registered fields are not copied here,
// because one may refer to a part of the tree that has no copy yet; Clone copies them when the map
// is complete.
GameObject* Scene::CloneTree(GameObject& src, CloneScratch& scratch) {
    CloneContext& ctx = scratch.ctx;
    GameObject* o = TakeObject(src.name);
    o->tag = src.tag;
    o->layer = src.layer;
    o->activeSelf_ = src.activeSelf_;
    o->transform_.localPosition_ = src.transform_.localPosition_;
    o->transform_.localRotation_ = src.transform_.localRotation_;
    o->transform_.localScale_ = src.transform_.localScale_;
    ctx.Map(&src, o);
    ctx.Map(&src.transform_, &o->transform_);
    o->components_.reserve(src.components_.size());
    for (auto& c : src.components_) {
        if (c->destroyed_) continue;
        const TypeInfo& type = c->Type();
        // The registered type must be exactly the component's own class, or Create would make an
        // object of a different one. The component is left out with an error and the rest of the
        // tree is still cloned.
        if (type.CppType() != std::type_index(typeid(*c))) {
            Log::Error("cannot clone component of an unregistered class on " + src.name);
            continue;
        }
        Object* made = type.Create();
        auto* copy = dynamic_cast<Component*>(made);
        if (!copy) {
            delete made;
            Log::Error("cannot clone component " + type.Name() + " on " + src.name);
            continue;
        }
        copy->enabled_ = c->enabled_;
        copy->gameObject_ = o;
        // Numbered during the copy, so sequence numbers follow the tree from the parent down,
        // first child first. PlaceInScene visits the last child first and would number them in
        // another order; OnComponentAttached leaves numbers that are already set alone.
        copy->creationSeq_ = nextCreationSeq_++;
        o->components_.emplace_back(copy);
        ctx.Map(c.get(), copy);
        scratch.pairs.emplace_back(c.get(), copy);
    }
    for (Transform* child : src.transform_.children_) {
        GameObject* cc = CloneTree(child->gameObject(), scratch);
        cc->transform_.AttachTo(&o->transform_, -1);
    }
    return o;
}

// The scratch of one Instantiate, kept by the scene from one to the next. The clone's
// creation callbacks may instantiate again, so a nested one leases the next scratch.
class Scene::CloneLease {
public:
    explicit CloneLease(Scene& scene) : scene_(scene) {
        // Each scratch sits behind a unique_ptr, so when a nested lease grows the vector, the
        // scratch in use further out does not move.
        if (scene_.cloneDepth_ == scene_.cloneScratch_.size()) scene_.cloneScratch_.push_back(std::make_unique<CloneScratch>());
        scratch_ = scene_.cloneScratch_[scene_.cloneDepth_++].get();
        scratch_->ctx.Clear();
        scratch_->pairs.clear();
    }
    ~CloneLease() { --scene_.cloneDepth_; }
    CloneLease(const CloneLease&) = delete;
    CloneLease& operator=(const CloneLease&) = delete;
    CloneScratch& scratch() { return *scratch_; }

private:
    Scene& scene_;
    CloneScratch* scratch_;
};

GameObject* Scene::Instantiate(GameObject& original, Transform* parent) {
    CloneLease lease(*this);
    return Clone(original, parent, lease.scratch());
}

Component* Scene::InstantiateComponent(Component& original, Transform* parent) {
    CloneLease lease(*this);
    if (!Clone(original.gameObject(), parent, lease.scratch())) return nullptr;
    // The lease is still held because the map is needed after Clone; instantiations nested in the
    // clone's callbacks had their own scratch. Getting the original back means it has no copy, for
    // example because CloneTree skipped it as destroyed. The caller then gets null, but the cloned
    // object stays.
    Object* copy = lease.scratch().ctx.Remap(&original);
    return copy == &original ? nullptr : static_cast<Component*>(copy);
}

GameObject* Scene::Clone(GameObject& original, Transform* parent, CloneScratch& scratch) {
    if (original.destroyed_) {
        Log::Error("Instantiate of a destroyed object " + original.name);
        return nullptr;
    }
    CloneContext& ctx = scratch.ctx;
    GameObject* clone = CloneTree(original, scratch);
    // Runs before the clone is placed, so Awake already sees the copied fields.
    for (auto& [from, to] : scratch.pairs)
        from->Type().ForEachField([&](const FieldInfo& f) {
            f.Copy(static_cast<const Object*>(from), static_cast<Object*>(to), ctx);
        });
    // A clone under a template turns into template through its whole tree and returns before
    // PlaceInScene, so none of its components wakes up.
    if (parent && parent->gameObject().isTemplate_) {
        clone->transform_.AttachTo(parent, -1);
        std::vector<Transform*> stack{&clone->transform_};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject().isTemplate_ = true;
            for (Transform* c : t->children_) stack.push_back(c);
        }
        return clone;
    }
    if (parent) clone->transform_.AttachTo(parent, -1);
    else roots_.push_back(clone);
    // CloneTree wrote the local pose straight into the fields, so the clone is marked dirty by
    // hand once it has its parent.
    clone->transform_.dirty_ = false;
    clone->transform_.MarkDirty();
    PlaceInScene(*clone);
    return clone;
}

GameObject* Scene::Instantiate(GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
    // Placed before it is created, so Awake already sees the final pose.
    bool wasActive = original.activeSelf_;
    // The copy takes over this false, so placing the clone activates nothing; SetActive below
    // wakes it after the pose is set. The field is written directly, so the original's components
    // get no callbacks, and it is restored before the clone can call anything.
    original.activeSelf_ = false;
    GameObject* clone = Instantiate(original, parent);
    original.activeSelf_ = wasActive;
    if (!clone) return nullptr;
    clone->transform_.SetPositionAndRotation(position, rotation);
    clone->SetActive(wasActive);
    return clone;
}

void Scene::PlaceInScene(GameObject& root) {
    // Nothing here calls a component: the clone is not active yet, so nested use of the
    // stack cannot happen.
    placeStack_.clear();
    placeStack_.push_back(&root.transform_);
    while (!placeStack_.empty()) {
        Transform* t = placeStack_.back();
        placeStack_.pop_back();
        GameObject& o = t->gameObject();
        o.inScene_ = true;
        o.isTemplate_ = false;
        // With the object still inactive this does no more than number components that have no
        // sequence number yet. Activation follows below for the whole tree at once, or in EndLoad
        // during a load.
        for (auto& c : o.components_) OnComponentAttached(*c);
        for (Transform* c : t->children_) placeStack_.push_back(c);
    }
    if (loading_) return;
    Transform* parent = root.transform_.parent_;
    ApplyActivity(root, parent ? parent->gameObject().activeInHierarchy_ : true);
}

void Scene::OnComponentAttached(Component& c) {
    if (c.creationSeq_ == 0) c.creationSeq_ = nextCreationSeq_++;
    GameObject& o = *c.gameObject_;
    if (!o.inScene_ || o.isTemplate_ || loading_ || o.destroyed_) return;
    if (o.activeInHierarchy_) Activate(c);
}

int Scene::RootIndexOf(const GameObject& object) const {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::Reparent(GameObject& object, GameObject* newParent) {
    Transform& t = object.transform_;
    // The object leaves its old parent or roots_ before it joins the new place, so it is never
    // listed in two.
    if (t.parent_) t.DetachFromParent();
    else if (auto it = std::find(roots_.begin(), roots_.end(), &object); it != roots_.end()) roots_.erase(it);
    if (newParent) t.AttachTo(&newParent->transform_, -1);
    else if (!object.isTemplate_) roots_.push_back(&object);
    // Moving under a hidden parent deactivates the tree, and moving out from under one may
    // activate it. If the effective state stays the same, PropagateActive returns at once and no
    // callback runs.
    if (object.inScene_ && !loading_ && !object.destroyed_)
        ApplyActivity(object, newParent ? newParent->activeInHierarchy_ : true);
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // UnloadAll reads persistent_ on roots only, so a child has to become a root first for the
    // flag to count.
    if (object->transform_.parent_) object->transform_.SetParent(nullptr);
    object->persistent_ = true;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        // "Canvas/Panel/Button" is split at index 6: an active root called "Canvas" is looked up,
        // then "Panel/Button" below it. Roots may share a name, so a miss under one goes on to the
        // next.
        auto slash = nameOrPath.find('/');
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (GameObject* r : roots_)
            if (r->name == rootName && r->activeInHierarchy_)
                if (Transform* t = r->transform_.Find(nameOrPath.substr(slash + 1)))
                    if (t->gameObject().activeInHierarchy_) return &t->gameObject();
        return nullptr;
    }
    for (auto& o : objects_)
        if (Visible(o.get(), false) && o->name == nameOrPath) return o.get();
    return nullptr;
}

std::size_t Scene::ObjectCount() const {
    std::size_t n = 0;
    for (auto& o : objects_) n += Visible(o.get(), true);
    return n;
}

// ---------------------------------------------------------------- activation

void Scene::OnSetActive(GameObject& object) {
    if (!object.inScene_ || object.isTemplate_ || object.destroyed_ || loading_) return;
    // activeSelf_ must already hold its new value, since PropagateActive reads it from the object.
    Transform* parent = object.transform_.parent_;
    ApplyActivity(object, parent ? parent->gameObject().activeInHierarchy_ : true);
}

// The whole tree gets its new flags before the first callback, so a callback does not see half of
// it switched. Both buffers are shared with outer calls still in progress; only the entries from
// the recorded sizes on belong to this one.
void Scene::ApplyActivity(GameObject& object, bool parentActive) {
    const std::size_t activatedFrom = activated_.size(), deactivatedFrom = deactivated_.size();
    PropagateActive(object, parentActive);
    RunActivation(activatedFrom, deactivatedFrom);
}

void Scene::PropagateActive(GameObject& object, bool parentActive) {
    bool active = parentActive && object.activeSelf_;
    // An object whose state does not change ends the descent, as nothing below it can change
    // either. When a parent is shown but a child has activeSelf_ false, the child goes from false
    // to false and its subtree is skipped.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    for (auto& c : object.components_)
        if (!c->destroyed_) (active ? activated_ : deactivated_).push_back(c.get());
    for (Transform* child : object.transform_.children_) PropagateActive(child->gameObject(), active);
}

// Counts the walks in progress. Loops hold raw pointers to components, so what is destroyed
// meanwhile keeps its memory until the outermost guard ends and frees it.
class Scene::WalkGuard {
public:
    explicit WalkGuard(Scene& scene) : scene_(scene) { ++scene_.walkDepth_; }
    ~WalkGuard() {
        if (--scene_.walkDepth_ == 0 && scene_.freePending_) scene_.FreeReleased();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    Scene& scene_;
};

void Scene::RunActivation(std::size_t activatedFrom, std::size_t deactivatedFrom) {
    WalkGuard walk(*this);
    // By index: nested activations append past our end (moving the buffers) and cut
    // back to where they began before they return.
    const std::size_t activatedTo = activated_.size(), deactivatedTo = deactivated_.size();
    for (std::size_t i = deactivatedFrom; i < deactivatedTo; ++i) Deactivate(*deactivated_[i]);
    for (std::size_t i = activatedFrom; i < activatedTo; ++i) Activate(*activated_[i]);
    activated_.resize(activatedFrom);
    deactivated_.resize(deactivatedFrom);
}

void Scene::Activate(Component& c) {
    // Earlier callbacks of the same activation may have hidden or destroyed it.
    if (c.destroyed_ || !c.gameObject_->activeInHierarchy_) return;
    if (!c.awoken_) {
        // Set before the call, so an Awake that hides and shows its own object does not run Awake
        // again.
        c.awoken_ = true;
        const TypeInfo& type = c.Type();
        // Only classes with the method are added. For the others the Insert calls below do
        // nothing, since they never join a list.
        if (type.hasUpdate) updates_.AddNew(c);
        if (type.hasLateUpdate) lateUpdates_.AddNew(c);
        c.Awake();
        if (c.destroyed_ || !c.gameObject_->activeInHierarchy_) return;
    }
    // enableCalled_ pairs OnEnable with OnDisable. It is checked after Awake because Awake itself
    // may have led to an activation that already called OnEnable.
    if (c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        updates_.Insert(c);
        lateUpdates_.Insert(c);
        c.OnEnable();
        // Queued even if OnEnable has just hidden the component; RunStartStep then passes over it,
        // and the next OnEnable queues it again.
        QueueStart(c);
    }
}

void Scene::Deactivate(Component& c) {
    // A component whose OnEnable has not run gets no OnDisable. The flag is cleared before the
    // callback, so hiding it again from there has no effect.
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    updates_.Remove(c);
    lateUpdates_.Remove(c);
    c.OnDisable();
    NotifyDeactivated(c);
}

void Scene::NotifyDeactivated(Component& c) {
    for (auto& sys : systems_)
        if (sys) sys->OnComponentDeactivated(c);
}

void Scene::NotifyDestroyed(Component& c) {
    for (auto& sys : systems_)
        if (sys) sys->OnComponentDestroyed(c);
}

void Scene::OnSetEnabled(Component& c) {
    GameObject& o = *c.gameObject_;
    if (!o.inScene_ || o.isTemplate_ || loading_ || o.destroyed_ || !o.activeInHierarchy_) return;
    if (c.enabled_) Activate(c);
    else Deactivate(c);
}

void Scene::OnSetSleeping(Component& c) {
    // Sleeping touches nothing but the per-frame lists: OnDisable is not called, and a queued
    // Start still runs. On waking, Insert checks the other conditions itself.
    if (c.sleeping_) {
        updates_.Remove(c);
        lateUpdates_.Remove(c);
    } else {
        updates_.Insert(c);
        lateUpdates_.Insert(c);
    }
}

void Scene::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(&c);
}

// ---------------------------------------------------------------- loading

void Scene::BeginLoad() {
    loading_ = true;
    // New objects are appended, so from this index on everything belongs to the load. FreeReleased
    // does not close gaps while loading_ is set, because that would shift the index.
    loadFirstObject_ = objects_.size();
}

void Scene::EndLoad() {
    loading_ = false;
    const std::size_t activatedFrom = activated_.size(), deactivatedFrom = deactivated_.size();
    for (std::size_t i = loadFirstObject_; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o || o->isTemplate_ || o->destroyed_ || o->transform_.parent_) continue;
        PropagateActive(*o, true);
    }
    // Creation steps run class by class in execution order, then in document order.
    std::stable_sort(activated_.begin() + static_cast<std::ptrdiff_t>(activatedFrom), activated_.end(),
                     [](const Component* a, const Component* b) {
                         // Orders 0, -10, 0 run as second, first, third: the stable sort leaves
                         // the two zeros in document order.
                         return a->Type().executionOrder < b->Type().executionOrder;
                     });
    RunActivation(activatedFrom, deactivatedFrom);
}

std::vector<GameObject*> Scene::LoadingObjects() const {
    std::vector<GameObject*> made;
    if (!loading_) return made;
    for (std::size_t i = loadFirstObject_; i < objects_.size(); ++i)
        if (objects_[i] && !objects_[i]->destroyed_) made.push_back(objects_[i].get());
    return made;
}

void Scene::AbortLoad() {
    loading_ = false;
    // A system may have looked at the load while it was checked (the nav mesh is built
    // from its shapes); what it kept of it is gone now.
    for (auto& sys : systems_)
        if (sys) sys->OnLoadAborted(*this);
    std::vector<GameObject*> dropped;
    for (std::size_t i = loadFirstObject_; i < objects_.size(); ++i)
        if (objects_[i]) dropped.push_back(objects_[i].get());
    for (GameObject* o : dropped) {
        // A parent from before the load must not keep a pointer to a dropped child.
        if (Transform* p = o->transform_.parent_; p && !p->gameObject().destroyed_ &&
            std::find(dropped.begin(), dropped.end(), &p->gameObject()) == dropped.end())
            o->transform_.DetachFromParent();
    }
    for (GameObject* o : dropped) {
        // No OnDisable or OnDestroy is called, because activation was held back during the load
        // and none of these components had its Awake. Invalidated handles make references to them
        // read null.
        o->destroyed_ = true;
        o->InvalidateHandle();
        o->transform_.InvalidateHandle();
        for (auto& c : o->components_) c->InvalidateHandle();
        if (auto it = std::find(roots_.begin(), roots_.end(), o); it != roots_.end()) roots_.erase(it);
    }
    // Has to come before the resize, which deletes the objects this check reads.
    std::erase_if(templates_, [](auto& t) { return t.second->destroyed_; });
    objects_.resize(loadFirstObject_);
    // Gaps inside the dropped range went with it, so they are counted afresh.
    objectHoles_ = static_cast<std::size_t>(std::count(objects_.begin(), objects_.end(), nullptr));
}

void Scene::UnloadAll() {
    for (auto& sys : systems_)
        if (sys) sys->OnSceneUnload(*this);
    // Collected first, because MarkDestroyed removes objects from roots_ as it goes. A registered
    // template may be collected twice, from templates_ and from objects_; the check on destroyed_
    // keeps it from being marked twice.
    std::vector<GameObject*> doomed;
    for (GameObject* r : roots_)
        if (!r->persistent_) doomed.push_back(r);
    for (auto& [name, t] : templates_) doomed.push_back(t);
    for (auto& o : objects_)
        if (o && o->isTemplate_ && !o->destroyed_ && !o->transform_.parent_) doomed.push_back(o.get());
    for (GameObject* o : doomed)
        if (!o->destroyed_) MarkDestroyed(*o);
    templates_.clear();
    RunDestroyStep();
}

// ---------------------------------------------------------------- destroy

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    // The object is inactive and its handles read null from here on, but OnDisable and OnDestroy
    // wait for the destroy step.
    MarkDestroyed(*object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    if (component == &component->gameObject().transform()) {
        Log::Warning("a Transform cannot be destroyed; destroy its GameObject instead");
        return;
    }
    component->destroyed_ = true;
    updates_.Remove(*component);
    lateUpdates_.Remove(*component);
    component->gameObject().transform().NoteHierarchyChange();
    Transform::NoteStructureChange();
    component->InvalidateHandle();
    // The component stays in its object's components_ until FreeReleased erases it, so loops over
    // that list have to check destroyed_.
    destroyedComponents_.push_back(component);
    anyDestroyed_ = true;
}

void Scene::MarkDestroyed(GameObject& root) {
    Transform& t = root.transform_;
    if (t.parent_) t.DetachFromParent();
    else if (auto it = std::find(roots_.begin(), roots_.end(), &root); it != roots_.end()) roots_.erase(it);
    // No callback runs in this walk, so one member stack serves every call.
    markStack_.clear();
    markStack_.push_back(&t);
    while (!markStack_.empty()) {
        Transform* cur = markStack_.back();
        markStack_.pop_back();
        GameObject& o = cur->gameObject();
        o.destroyed_ = true;
        o.activeInHierarchy_ = false;
        o.InvalidateHandle();
        o.transform_.InvalidateHandle();
        for (auto& c : o.components_) {
            // The component's own destroyed_ stays unset until ReleaseComponent. Until then the
            // flags of its object speak for it: CanRun and Activate look at those too.
            c->InvalidateHandle();
            updates_.Remove(*c);
            lateUpdates_.Remove(*c);
        }
        for (Transform* c : cur->children_) markStack_.push_back(c);
    }
    // Only the root is queued; ReleaseObject finds the rest through the children, which stay
    // attached.
    destroyQueue_.push_back(&root);
    anyDestroyed_ = true;
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object) return;
    if (!object->destroyed_) MarkDestroyed(*object);
    // Releases everything queued so far, not just this object. If a walk is in progress, the
    // callbacks run now but the memory goes when the walk ends.
    RunDestroyStep();
}

void Scene::ReleaseObject(GameObject& root) {
    // Pre-order: an object's callbacks run before its children's. The walk reuses member
    // buffers so destroying objects every frame allocates nothing.
    std::size_t orderStart = releaseOrder_.size();
    std::size_t stackBase = releaseStack_.size();
    releaseStack_.push_back(&root.transform_);
    while (releaseStack_.size() > stackBase) {
        Transform* cur = releaseStack_.back();
        releaseStack_.pop_back();
        releaseOrder_.push_back(cur);
        // Pushed in reverse so that the first child is popped first: children A and B go on as B,
        // A, and A's whole subtree comes before B.
        for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it) releaseStack_.push_back(*it);
    }
    // Callbacks may destroy more objects (and come back here), so index, don't iterate.
    for (std::size_t i = orderStart; i < releaseOrder_.size(); ++i) {
        GameObject& o = releaseOrder_[i]->gameObject();
        if (o.destroyed_) freeObjects_.push_back(&o);
        for (std::size_t j = 0; j < o.components_.size(); ++j) ReleaseComponent(*o.components_[j]);
    }
    releaseOrder_.resize(orderStart);
}

void Scene::ReleaseComponent(Component& c) {
    c.destroyed_ = true;
    // Released already when its own destroy callback destroyed its object.
    if (c.released_) return;
    c.released_ = true;
    // OnDisable comes before OnDestroy, and each runs only if its counterpart did: a component
    // never woken gets neither. The systems are told in any case, through OnComponentDestroyed
    // alone.
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    NotifyDestroyed(c);
}

void Scene::RunDestroyStep() {
    // A DestroyImmediate from a destroy callback only queues: the loop below takes it.
    if (!anyDestroyed_ || inDestroyStep_) return;
    inDestroyStep_ = true;
    // Callbacks may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty() || !destroyedComponents_.empty()) {
        // Swap into buffers that keep their capacity from frame to frame.
        releaseRoots_.clear();
        releaseRoots_.swap(destroyQueue_);
        for (GameObject* r : releaseRoots_) ReleaseObject(*r);
        releaseComponents_.clear();
        releaseComponents_.swap(destroyedComponents_);
        for (Component* c : releaseComponents_) {
            if (c->gameObject_->destroyed_) continue;  // goes with its object
            ReleaseComponent(*c);
            freeComponents_.push_back(c);
        }
    }
    anyDestroyed_ = false;
    inDestroyStep_ = false;
    freePending_ = true;
    if (walkDepth_ == 0) FreeReleased();
}

void Scene::FreeReleased() {
    freePending_ = false;
    // The lists go first: they hold raw pointers, and their checks read destroyed_ from components
    // that are deleted or recycled below. The same holds for templates_.
    RemoveDestroyedFromLists();
    for (Component* c : freeComponents_) {
        if (c->gameObject_->destroyed_) continue;  // goes with its object
        auto& list = c->gameObject_->components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    freeComponents_.clear();
    std::erase_if(templates_, [](auto& t) { return t.second->destroyed_; });
    // Only the freed ones are looked at: a frame's cost does not grow with the scene.
    for (GameObject* o : freeObjects_) FreeObject(*o);
    freeObjects_.clear();
    // The list closes up once half of it is gaps, keeping the order things were made in.
    if (!loading_ && objectHoles_ > 64 && objectHoles_ * 2 > objects_.size()) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < objects_.size(); ++i)
            if (objects_[i]) {
                objects_[i]->sceneSlot_ = out;
                if (out != i) objects_[out] = std::move(objects_[i]);
                ++out;
            }
        objects_.resize(out);
        objectHoles_ = 0;
    }
}

void Scene::RemoveDestroyedFromLists() {
    // The lists themselves let go of a component when it is destroyed.
    updates_.DropDestroyedPending();
    lateUpdates_.DropDestroyedPending();
    std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
}

// ---------------------------------------------------------------- frame

namespace {
// The same order as RunList's keys: -5 runs before 0, and equal orders go by creation.
bool RunsBefore(const Component* a, const Component* b) {
    int oa = a->Type().executionOrder, ob = b->Type().executionOrder;
    if (oa != ob) return oa < ob;
    return a->CreationSeq() < b->CreationSeq();
}
}  // namespace

void Scene::RunSystems(FrameStep step) {
    WalkGuard walk(*this);
    auto& list = stepSystems_[static_cast<std::size_t>(step)];
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->Step(*this);
}

void Scene::RunStartStep() {
    // Besides counting the walk, this keeps the components in startBatch_ alive:
    // RemoveDestroyedFromLists cleans startQueue_ but not the batch.
    WalkGuard walk(*this);
    // Components enabled by another's Start are started in this same step.
    while (!startQueue_.empty()) {
        startBatch_.swap(startQueue_);
        startQueue_.clear();
        // Each batch is sorted by itself. If a Start with order 10 enables a component with order
        // -5, that one starts in the next round, after the whole current batch.
        std::sort(startBatch_.begin(), startBatch_.end(), RunsBefore);
        for (std::size_t i = 0; i < startBatch_.size(); ++i) {
            Component* c = startBatch_[i];
            c->startQueued_ = false;
            if (c->destroyed_ || c->started_) continue;
            // Hidden or disabled since it was queued: it starts when it next becomes active.
            if (!c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
            // RunList::Walk calls only started components, so Update and LateUpdate cannot come
            // before Start.
            c->started_ = true;
            c->Start();
        }
        startBatch_.clear();
    }
}

void Scene::RunUpdateStep() {
    // Components created during the walk join at the next step; they have not started yet anyway.
    updates_.Join();
    WalkGuard walk(*this);
    updates_.Walk([](Component& c) { c.Update(); });
}

void Scene::RunLateUpdateStep() {
    // A component created during Update joins here in the same frame, but Walk passes over it
    // until a later start step has run its Start.
    lateUpdates_.Join();
    WalkGuard walk(*this);
    lateUpdates_.Walk([](Component& c) { c.LateUpdate(); });
}

// The order is what components rely on. Time advances first, so queued tasks see the new frame's
// time. Start comes before Update, so a component woken before the start step gets both in one
// frame. Destruction follows LateUpdate and precedes Render, so objects destroyed during the
// updates are released before the Render systems run.
void Scene::Tick(float dt) {
    time_.Advance(dt);
    mainLoop_.RunAll();
    RunSystems(FrameStep::MainLoopQueue);
    RunSystems(FrameStep::Input);
    RunStartStep();
    RunSystems(FrameStep::Start);
    RunSystems(FrameStep::Triggers);
    RunUpdateStep();
    RunSystems(FrameStep::Update);
    RunSystems(FrameStep::Routines);
    RunSystems(FrameStep::Tweens);
    RunSystems(FrameStep::Navigation);
    RunLateUpdateStep();
    RunSystems(FrameStep::LateUpdate);
    RunDestroyStep();
    RunSystems(FrameStep::Destroy);
    RunSystems(FrameStep::Render);
}

template <class F>
void Scene::ForEachLiveComponent(F&& f) {
    // Indexes, not iterators: a callback may create objects.
    WalkGuard walk(*this);
    // Objects created by a callback are appended and reached in the same pass. The guard holds
    // back freeing and the closing of gaps, so both indexes stay valid.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!Visible(o, false)) continue;
        for (std::size_t j = 0; j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            // Checked again for each component, since the callback before it may have hidden or
            // destroyed the object.
            if (c->awoken_ && !c->destroyed_ && o->activeInHierarchy_) f(*c);
        }
    }
}

void Scene::RaisePause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::RaiseQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

// ---------------------------------------------------------------- layers

int Scene::NameToLayer(std::string_view name) const {
    // Layers without a name hold an empty string, so an empty name would otherwise match the first
    // of them: layer 3 with the constructor's names. If two layers share a name, the lower number
    // wins.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (layerNames_[i] == name) return i;
    return -1;
}

const std::string& Scene::LayerToName(int layer) const {
    // Static because a reference is returned: it stays valid for a layer outside 0 to 31.
    static const std::string empty;
    return layer >= 0 && layer < 32 ? layerNames_[layer] : empty;
}

bool Scene::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) return false;
    layerNames_[layer] = std::move(name);
    return true;
}

}  // namespace engine
