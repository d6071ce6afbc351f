#include "engine/routine/RoutineSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Ids are unique across scenes, so a handle kept from another scene never matches.
std::uint64_t NextRoutineId() {
    static std::uint64_t next = 1;
    return next++;
}

std::uint64_t KeyOf(Component& c) { return Ref<Component>(&c).Key(); }

// NaN and negative amounts count as 0: the wait then ends at the next step.
float SaneSeconds(float s) { return std::isnan(s) || s < 0.0f ? 0.0f : s; }

}  // namespace

RoutineSystem::RoutineSystem(Scene& scene) : time_(scene.Time()) {}

RoutineSystem::~RoutineSystem() { StopEverything(); }

void RoutineSystem::OnSceneUnload(Scene& scene) {
    // At teardown the frames go now, while the objects their locals may point at still
    // live. On a scene change, routines of objects that survive it keep running; the
    // others are dropped by the next step's owner check.
    if (scene.IsTearingDown()) StopEverything();
}

void RoutineSystem::StopEverything() {
    for (std::size_t i = 0; i < entries_.size(); ++i) Kill(*entries_[i]);
    invocations_.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle RoutineSystem::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    if (!owner.IsActiveAndEnabled()) {
        Log::Warning("[Routine] cannot start a routine on '" + owner.gameObject().name +
                     "': its component is disabled or its object is inactive");
        return {};  // `routine` destroys the frame
    }
    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    e.id = NextRoutineId();
    e.owner = Ref<Component>(&owner);
    e.ownerKey = KeyOf(owner);
    e.root = routine.Release();
    e.root.promise().state = &e.state;
    e.state.leaf = e.root;
    entries_.push_back(std::move(entry));
    RoutineHandle handle{e.id};
    Run(e);
    return handle;
}

void RoutineSystem::Run(Entry& e) {
    e.running = true;
    e.state.wait = detail::WaitKind::None;
    e.state.leaf.resume();
    e.running = false;
    if (e.state.finished || e.stopRequested) {
        Kill(e);
        return;
    }
    // Every wait begins inside this call, so this is the frame it began in.
    e.elapsed = 0.0f;
    e.sinceFrame = time_.FrameCount();
}

void RoutineSystem::Kill(Entry& e) {
    if (e.dead) return;
    if (e.running) {
        e.stopRequested = true;
        return;
    }
    DestroyFrame(e);
}

void RoutineSystem::DestroyFrame(Entry& e) {
    e.dead = true;
    // Marked first: destructors of the frame's locals may call back into this system.
    if (Routine::Handle root = std::exchange(e.root, {})) root.destroy();
}

RoutineSystem::Entry* RoutineSystem::FindLive(RoutineHandle handle) const {
    if (!handle) return nullptr;
    for (const auto& e : entries_)
        if (e->id == handle.id) return e->dead ? nullptr : e.get();
    return nullptr;
}

bool RoutineSystem::OwnerActive(const Entry& e) const {
    Component* owner = e.owner.Get();
    return owner && owner->IsActiveAndEnabled();
}

void RoutineSystem::Stop(Component& owner, RoutineHandle handle) {
    if (Entry* e = FindLive(handle); e && e->ownerKey == KeyOf(owner)) Kill(*e);
}

void RoutineSystem::StopAll(Component& owner) {
    const std::uint64_t key = KeyOf(owner);
    // By index: destroying a frame may start routines.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->ownerKey == key) Kill(*entries_[i]);
}

bool RoutineSystem::IsRunning(RoutineHandle handle) const {
    const Entry* e = FindLive(handle);
    return e && !e->stopRequested && OwnerActive(*e);
}

std::size_t RoutineSystem::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [this](const auto& e) {
        return !e->dead && !e->stopRequested && OwnerActive(*e);
    }));
}

bool RoutineSystem::IsDue(Entry& e, std::int64_t frame, float dt, float unscaledDt) const {
    using detail::WaitKind;
    switch (e.state.wait) {
        case WaitKind::Poll:
            return e.state.poll(e.state.pollContext);
        case WaitKind::NextFrame:
            return frame > e.sinceFrame;
        case WaitKind::ScaledSeconds:
        case WaitKind::RealSeconds:
            if (frame <= e.sinceFrame) return false;
            e.elapsed += e.state.wait == WaitKind::ScaledSeconds ? dt : unscaledDt;
            return e.elapsed >= SaneSeconds(e.state.seconds);
        case WaitKind::None:
            return false;
    }
    return false;
}

void RoutineSystem::Step(Scene&) {
    const std::int64_t frame = time_.FrameCount();
    const float dt = time_.DeltaTime();
    const float unscaledDt = time_.UnscaledDeltaTime();
    // By index and through the Entry pointer: a resumed routine may start others.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (e->dead || e->running) continue;
        if (!OwnerActive(*e)) {
            Kill(*e);
            continue;
        }
        // Marked running while a predicate runs: one that stops its own routine must
        // not destroy the frame it is called from.
        e->running = true;
        const bool due = IsDue(*e, frame, dt, unscaledDt);
        e->running = false;
        if (e->stopRequested) Kill(*e);
        else if (due) Run(*e);
    }
    RunDueInvokes(frame, dt);
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

// ---------------------------------------------------------------- delayed calls

void RoutineSystem::Invoke(Component& owner, std::string_view name, float delaySeconds, std::function<void()> call) {
    if (!call || !owner.IsAlive()) return;
    Invocation inv;
    inv.owner = Ref<Component>(&owner);
    inv.ownerKey = KeyOf(owner);
    inv.name = std::string(name);
    inv.delay = SaneSeconds(delaySeconds);
    inv.sinceFrame = time_.FrameCount();
    inv.call = std::move(call);
    invocations_.push_back(std::move(inv));
}

void RoutineSystem::CancelInvoke(Component& owner, std::string_view name) {
    const std::uint64_t key = KeyOf(owner);
    for (auto& inv : invocations_)
        if (inv.pending && inv.ownerKey == key && inv.name == name) {
            inv.pending = false;
            inv.call = nullptr;
        }
}

void RoutineSystem::CancelInvoke(Component& owner) {
    const std::uint64_t key = KeyOf(owner);
    for (auto& inv : invocations_)
        if (inv.pending && inv.ownerKey == key) {
            inv.pending = false;
            inv.call = nullptr;
        }
}

bool RoutineSystem::IsInvoking(Component& owner, std::string_view name) const {
    const std::uint64_t key = KeyOf(owner);
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
        return inv.pending && inv.ownerKey == key && inv.name == name && inv.owner;
    });
}

bool RoutineSystem::IsInvoking(Component& owner) const {
    const std::uint64_t key = KeyOf(owner);
    return std::any_of(invocations_.begin(), invocations_.end(),
                       [&](const Invocation& inv) { return inv.pending && inv.ownerKey == key && inv.owner; });
}

void RoutineSystem::RunDueInvokes(std::int64_t frame, float dt) {
    // Calls made by a running call land at the end and wait at least until the next frame.
    for (std::size_t i = 0; i < invocations_.size(); ++i) {
        Invocation& inv = invocations_[i];
        if (!inv.pending) continue;
        if (!inv.owner) {
            inv.pending = false;
            inv.call = nullptr;
            continue;
        }
        if (frame <= inv.sinceFrame) continue;
        inv.elapsed += dt;
        if (inv.elapsed < inv.delay) continue;
        inv.pending = false;
        // Moved out first: the call may add invocations and move the vector.
        std::function<void()> call = std::move(inv.call);
        inv.call = nullptr;
        call();
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return !inv.pending; });
}

// ---------------------------------------------------------------- short ways

void RoutineSystem::OnComponentDeactivated(Component& c) { StopAll(c); }

void RoutineSystem::OnComponentDestroyed(Component& c) {
    StopAll(c);
    CancelInvoke(c);
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return owner.scene().System<RoutineSystem>().Start(owner, std::move(routine));
}
void StopRoutine(Component& owner, RoutineHandle handle) {
    if (auto* s = owner.scene().FindSystem<RoutineSystem>()) s->Stop(owner, handle);
}
void StopAllRoutines(Component& owner) {
    if (auto* s = owner.scene().FindSystem<RoutineSystem>()) s->StopAll(owner);
}
bool IsRoutineRunning(Component& owner, RoutineHandle handle) {
    auto* s = owner.scene().FindSystem<RoutineSystem>();
    return s && s->IsRunning(handle);
}

void Invoke(Component& owner, std::string_view name, float delaySeconds, std::function<void()> call) {
    owner.scene().System<RoutineSystem>().Invoke(owner, name, delaySeconds, std::move(call));
}
void CancelInvoke(Component& owner, std::string_view name) {
    if (auto* s = owner.scene().FindSystem<RoutineSystem>()) s->CancelInvoke(owner, name);
}
void CancelInvoke(Component& owner) {
    if (auto* s = owner.scene().FindSystem<RoutineSystem>()) s->CancelInvoke(owner);
}
bool IsInvoking(Component& owner, std::string_view name) {
    auto* s = owner.scene().FindSystem<RoutineSystem>();
    return s && s->IsInvoking(owner, name);
}
bool IsInvoking(Component& owner) {
    auto* s = owner.scene().FindSystem<RoutineSystem>();
    return s && s->IsInvoking(owner);
}

}  // namespace engine
