#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider;
class GameObject;
class Scene;

// Trigger contacts of one scene. At the Triggers step it finds which registered
// colliders overlap, from the transforms as they stand then (the end of the previous
// frame), and sends OnTriggerEnter / OnTriggerExit(other) to every component of both
// objects of each pair that started or stopped overlapping. A pair counts when the two
// colliders are on different objects, at least one is a trigger, and their layers
// are not set to ignore each other.
//
// - A collider shown, created or enabled inside a volume gets its enter at the next
//   Triggers step.
// - A collider leaving (its object hidden, itself disabled, or destroyed) ends its
//   contacts at once, inside that call (for a destroyed one: at the frame's destroy
//   step, when its OnDisable runs): each partner gets OnTriggerExit, and so does the
//   leaver's own object unless it was destroyed. So a hidden object that is shown
//   again in the same volume sees a fresh enter, never two enters in a row.
// - Every component of the object hears it, enabled or not (a switched-off script
//   still learns what entered); destroyed objects and components hear nothing.
// - Callbacks may destroy, hide or create objects and colliders.
//
// A step costs little for what stands still: a collider whose transform, volume, trigger
// flag and layer are as at the last step keeps its world volume, and two such colliders
// keep last step's answer instead of testing their volumes again. Contacts are reported
// in the order of their slots whatever the sweep looks at first.
class TriggerSystem : public SceneSystem {
public:
    static constexpr FrameStep kStep = FrameStep::Triggers;
    explicit TriggerSystem(Scene& scene);

    void Step(Scene& scene) override;

    // Contacts between the two layers are skipped (both ways); layers outside 0..31 are ignored.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Pairs currently in contact (entered and not yet exited), and the pairs the last
    // step's sweep looked at because their x ranges meet (a diagnostic of the broad phase).
    std::size_t ContactCount() const;
    std::size_t LastCandidatePairs() const { return candidatePairs_; }
    std::size_t ColliderCount() const { return order_.size(); }
    // Volume tests the last step made (the pairs not answered from the step before).
    std::size_t LastVolumeTests() const { return volumeTests_; }
    // Off works out every volume and tests every candidate pair at every step, as a
    // reference to check the reuse against.
    void SetReuseStillResults(bool on) { reuse_ = on; }

    // For Collider.
    void Register(Collider& c);
    void Unregister(Collider& c);

private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    struct Proxy {
        Collider* collider = nullptr;  // null in a free slot
        std::uint32_t generation = 0;
        bool leaving = false;     // inside Unregister: still in memory, out of every contact
        bool participating = false;
        WorldShape shape;
        glm::vec3 min{0.0f}, max{0.0f};
        // What `shape` was worked out from, and whether the step before saw the same.
        std::uint32_t poseStamp = 0;
        glm::vec3 paramCenter{0.0f}, paramExtent{0.0f};
        bool isTrigger = false;
        int layer = 0;
        bool hasShape = false;
        bool fresh = true;  // registered (again) since the last step: its contacts start over
        bool still = false;  // as at the last step, where it took part too
    };
    // Slot a is the lower one; the flags say which side has heard the enter and so is
    // owed an exit.
    struct Contact {
        std::uint64_t key;  // slot a in the high half
        bool enteredA = false, enteredB = false;
        bool Entered() const { return enteredA || enteredB; }
    };
    struct Event {
        std::uint32_t a, b;
        std::uint32_t genA, genB;
        bool enter;
        bool toA, toB;  // exits: the sides owed one
        bool done;
    };

    static std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t(a) << 32) | b : (std::uint64_t(b) << 32) | a;
    }
    bool Alive(std::uint32_t slot, std::uint32_t generation) const {
        return slot < proxies_.size() && proxies_[slot].collider && proxies_[slot].generation == generation;
    }
    bool LayersMeet(int a, int b) const;
    void RefreshProxies();
    void SortByMinX();
    void FindOverlaps();
    void DiffContacts();
    void DeliverEvents();
    Contact* FindContact(std::uint64_t key);
    void EraseContact(std::uint64_t key);
    void SendEnter(std::uint32_t a, std::uint32_t b);
    void SendExit(std::uint32_t a, std::uint32_t b, bool toA, bool toB);
    struct Side {
        Ref<GameObject> object;
        Collider* collider;
        Ref<Collider> colliderRef;
        std::uint32_t slot, generation;
    };
    Side SideOf(std::uint32_t slot) const;
    bool InMemory(const Side& s) const;
    // Calls every live component of the receiver's object with the other collider,
    // while `stillOn` holds.
    template <class Still>
    void Notify(const Side& receiver, const Side& other, bool enter, Still&& stillOn);

    std::vector<Proxy> proxies_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> order_;  // registered slots, kept sorted by min x between steps
    std::vector<Contact> contacts_, found_;
    std::vector<Event> events_;
    bool delivering_ = false;
    bool reuse_ = true;
    bool layersChanged_ = false;
    std::size_t candidatePairs_ = 0;
    std::size_t volumeTests_ = 0;
    std::array<std::uint32_t, 32> ignoredLayers_{};  // bit b of entry a: layers a and b do not meet
};

}  // namespace engine
