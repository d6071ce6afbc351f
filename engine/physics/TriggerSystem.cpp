#include "engine/physics/TriggerSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace engine {

TriggerSystem::TriggerSystem(Scene&) {
    // The restaurant holds a few hundred colliders; reserving once keeps steps allocation-free.
    proxies_.reserve(256);
    order_.reserve(256);
    contacts_.reserve(256);
    found_.reserve(256);
    events_.reserve(64);
}

// ---------------------------------------------------------------- layers

void TriggerSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    layersChanged_ = true;
    if (ignore) {
        ignoredLayers_[a] |= 1u << b;
        ignoredLayers_[b] |= 1u << a;
    } else {
        ignoredLayers_[a] &= ~(1u << b);
        ignoredLayers_[b] &= ~(1u << a);
    }
}

bool TriggerSystem::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (ignoredLayers_[a] >> b) & 1u;
}

bool TriggerSystem::LayersMeet(int a, int b) const { return !GetIgnoreLayerCollision(a, b); }

std::size_t TriggerSystem::ContactCount() const {
    return static_cast<std::size_t>(std::count_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.Entered(); }));
}

// ---------------------------------------------------------------- registration

void TriggerSystem::Register(Collider& c) {
    if (c.triggerSlot_ >= 0) {
        // Enabled again from a callback of its own leaving: it stays registered, but the
        // contacts it left are gone.
        proxies_[static_cast<std::size_t>(c.triggerSlot_)].leaving = false;
        proxies_[static_cast<std::size_t>(c.triggerSlot_)].fresh = true;
        return;
    }
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& p = proxies_[slot];
    p.collider = &c;
    p.leaving = false;
    p.participating = false;
    p.hasShape = false;
    p.fresh = true;
    c.triggerSlot_ = static_cast<int>(slot);
    order_.push_back(slot);
}

void TriggerSystem::Unregister(Collider& c) {
    if (c.triggerSlot_ < 0) return;
    const auto slot = static_cast<std::uint32_t>(c.triggerSlot_);
    const std::uint32_t gen = proxies_[slot].generation;
    proxies_[slot].leaving = true;
    proxies_[slot].participating = false;
    auto stillMine = [&] { return proxies_[slot].collider == &c && proxies_[slot].generation == gen; };

    // Events of the step being delivered that name this collider: enters are dropped,
    // owed exits go out now, while it is still in memory.
    if (delivering_)
        for (std::size_t i = 0; i < events_.size() && stillMine(); ++i) {
            Event& e = events_[i];
            if (e.done || !((e.a == slot && e.genA == gen) || (e.b == slot && e.genB == gen))) continue;
            e.done = true;
            if (!e.enter) SendExit(e.a, e.b, e.toA, e.toB);
        }
    // Its contacts end; each side that heard the enter hears the exit.
    while (stillMine()) {
        auto it = std::find_if(contacts_.begin(), contacts_.end(), [slot](const Contact& k) {
            return static_cast<std::uint32_t>(k.key >> 32) == slot || static_cast<std::uint32_t>(k.key) == slot;
        });
        if (it == contacts_.end()) break;
        const Contact k = *it;
        contacts_.erase(it);
        SendExit(static_cast<std::uint32_t>(k.key >> 32), static_cast<std::uint32_t>(k.key), k.enteredA, k.enteredB);
    }
    if (!stillMine() || !proxies_[slot].leaving) return;  // re-registered by a callback meanwhile
    Proxy& p = proxies_[slot];
    p.collider = nullptr;
    p.leaving = false;
    ++p.generation;
    c.triggerSlot_ = -1;
    std::erase(order_, slot);
    freeSlots_.push_back(slot);
}

// ---------------------------------------------------------------- step

void TriggerSystem::Step(Scene&) {
    RefreshProxies();
    SortByMinX();
    FindOverlaps();
    DiffContacts();
    DeliverEvents();
}

void TriggerSystem::RefreshProxies() {
    const bool layersChanged = layersChanged_;
    layersChanged_ = false;
    for (std::uint32_t slot : order_) {
        Proxy& p = proxies_[slot];
        const bool tookPart = p.participating;
        // Destroyed colliders stay registered until the destroy step but touch nothing.
        p.participating = !p.leaving && p.collider->IsActiveAndEnabled();
        p.still = false;
        if (!p.participating) continue;
        const Collider& c = *p.collider;
        const std::uint32_t stamp = c.transform().PoseStamp();
        glm::vec3 center, extent;
        c.ShapeParams(center, extent);
        const bool sameShape = reuse_ && p.hasShape && stamp == p.poseStamp && center == p.paramCenter &&
                               extent == p.paramExtent;
        if (!sameShape) {
            p.shape = c.GetWorldShape();
            const Bounds b = p.shape.Aabb();
            p.min = b.Min();
            p.max = b.Max();
            p.poseStamp = stamp;
            p.paramCenter = center;
            p.paramExtent = extent;
            p.hasShape = true;
        }
        const int layer = c.gameObject().layer;
        p.still = sameShape && tookPart && !p.fresh && !layersChanged && p.isTrigger == c.isTrigger && p.layer == layer;
        p.isTrigger = c.isTrigger;
        p.layer = layer;
        p.fresh = false;
    }
}

void TriggerSystem::SortByMinX() {
    // Insertion sort: objects move little between frames, so the order is nearly right.
    for (std::size_t i = 1; i < order_.size(); ++i) {
        const std::uint32_t s = order_[i];
        const float x = proxies_[s].min.x;
        std::size_t j = i;
        for (; j > 0 && proxies_[order_[j - 1]].min.x > x; --j) order_[j] = order_[j - 1];
        order_[j] = s;
    }
}

void TriggerSystem::FindOverlaps() {
    found_.clear();
    candidatePairs_ = 0;
    volumeTests_ = 0;
    // Sweep along x: only boxes whose x ranges meet are looked at further.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const Proxy& a = proxies_[order_[i]];
        if (!a.participating) continue;
        for (std::size_t j = i + 1; j < order_.size(); ++j) {
            const Proxy& b = proxies_[order_[j]];
            if (b.min.x > a.max.x) break;
            if (!b.participating) continue;
            ++candidatePairs_;
            if (b.min.y > a.max.y || a.min.y > b.max.y || b.min.z > a.max.z || a.min.z > b.max.z) continue;
            const Collider& ca = *a.collider;
            const Collider& cb = *b.collider;
            if (!ca.isTrigger && !cb.isTrigger) continue;
            if (&ca.gameObject() == &cb.gameObject()) continue;
            if (!LayersMeet(ca.gameObject().layer, cb.gameObject().layer)) continue;
            const std::uint64_t key = Key(order_[i], order_[j]);
            // Both as at the last step, which asked the same question: its answer holds.
            bool overlap;
            if (a.still && b.still) {
                overlap = FindContact(key) != nullptr;
            } else {
                ++volumeTests_;
                overlap = a.shape.Overlaps(b.shape);
            }
            if (overlap) found_.push_back({key});
        }
    }
    std::sort(found_.begin(), found_.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

void TriggerSystem::DiffContacts() {
    events_.clear();
    auto event = [this](const Contact& k, bool enter) {
        const auto a = static_cast<std::uint32_t>(k.key >> 32), b = static_cast<std::uint32_t>(k.key);
        events_.push_back({a, b, proxies_[a].generation, proxies_[b].generation, enter, k.enteredA, k.enteredB, false});
    };
    std::size_t i = 0, j = 0;
    while (i < contacts_.size() || j < found_.size()) {
        if (j == found_.size() || (i < contacts_.size() && contacts_[i].key < found_[j].key)) {
            if (contacts_[i].Entered()) event(contacts_[i], false);
            ++i;
        } else if (i == contacts_.size() || found_[j].key < contacts_[i].key) {
            event(found_[j], true);
            ++j;
        } else {
            found_[j] = contacts_[i];
            ++i;
            ++j;
        }
    }
    contacts_.swap(found_);
}

void TriggerSystem::DeliverEvents() {
    delivering_ = true;
    // By index: callbacks may create colliders, but events_ only grows in DiffContacts.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        Event& e = events_[i];
        if (e.done) continue;
        e.done = true;
        if (!Alive(e.a, e.genA) || !Alive(e.b, e.genB)) continue;
        if (e.enter) SendEnter(e.a, e.b);
        else SendExit(e.a, e.b, e.toA, e.toB);
    }
    events_.clear();
    delivering_ = false;
}

TriggerSystem::Contact* TriggerSystem::FindContact(std::uint64_t key) {
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key, [](const Contact& c, std::uint64_t k) { return c.key < k; });
    return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

void TriggerSystem::EraseContact(std::uint64_t key) {
    if (Contact* k = FindContact(key)) contacts_.erase(contacts_.begin() + (k - contacts_.data()));
}

TriggerSystem::Side TriggerSystem::SideOf(std::uint32_t slot) const {
    Collider* c = proxies_[slot].collider;
    return {Ref<GameObject>(&c->gameObject()), c, Ref<Collider>(c), slot, proxies_[slot].generation};
}

bool TriggerSystem::InMemory(const Side& s) const {
    // Registered (or leaving, inside its own OnDisable), or not destroyed: either way
    // its memory is there. Only a destroy step run from a callback could have freed it.
    return Alive(s.slot, s.generation) || s.colliderRef;
}

template <class Still>
void TriggerSystem::Notify(const Side& receiver, const Side& other, bool enter, Still&& stillOn) {
    // Handles and generations, not references: a callback may destroy or hide either
    // object, or make new colliders that move the slot table.
    for (std::size_t i = 0;; ++i) {
        GameObject* o = receiver.object.Get();
        if (!o || i >= o->Components().size() || !InMemory(other) || !stillOn()) return;
        Component* c = o->Components()[i].get();
        if (c->IsDestroyed()) continue;
        if (enter) c->OnTriggerEnter(*other.collider);
        else c->OnTriggerExit(*other.collider);
    }
}

void TriggerSystem::SendEnter(std::uint32_t a, std::uint32_t b) {
    const std::uint64_t key = Key(a, b);
    // Destroyed by an earlier callback of this step: the contact never starts.
    if (!proxies_[a].collider->IsActiveAndEnabled() || !proxies_[b].collider->IsActiveAndEnabled()) {
        EraseContact(key);
        return;
    }
    const Side sa = SideOf(a), sb = SideOf(b);
    // A callback that ends the contact (by hiding either side) stops the enter there;
    // the sides that heard it have had their exit already.
    auto open = [this, key] { return FindContact(key) != nullptr; };
    if (Contact* k = FindContact(key)) k->enteredA = true;
    Notify(sa, sb, true, open);
    if (Contact* k = FindContact(key)) {
        k->enteredB = true;
        Notify(sb, sa, true, open);
    }
}

void TriggerSystem::SendExit(std::uint32_t a, std::uint32_t b, bool toA, bool toB) {
    const Side sa = SideOf(a), sb = SideOf(b);
    auto always = [] { return true; };
    if (toA) Notify(sa, sb, false, always);
    // Still owed when A's callback switched A off; not when it freed B.
    if (toB && InMemory(sb)) Notify(sb, sa, false, always);
}

}  // namespace engine
