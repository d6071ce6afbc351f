#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The components one per-frame step calls (Update, or LateUpdate), in run order: by
// execution order, then by creation. A component joins at the first step after it was
// created; from then on the list holds it only while it can run (created, enabled on an
// active object, not sleeping, not destroyed), so hidden, disabled and sleeping
// components cost a frame nothing. A component that can run again in the middle of a
// walk is called in that walk when its turn is still to come, as if it had been there
// all along; one created during the walk waits for the next step.
class RunList {
public:
    // `joined` is the component's flag that says it has joined this list.
    explicit RunList(bool Component::*joined) : joined_(joined) {}

    // A component just created; it joins at the next Join.
    void AddNew(Component& c) { pending_.push_back(&c); }
    // The component can (or can no longer) run; both are no-ops when nothing changes.
    void Insert(Component& c);
    void Remove(Component& c);
    // At the start of the step, outside any walk: the new components join, gaps close.
    void Join();
    // Pending components that were destroyed before joining: their memory is about to go.
    void DropDestroyedPending();

    template <class F>
    void Walk(F&& call);

    // Components the walk would look at now (diagnostics and benchmarks).
    std::size_t Size() const { return items_.size() - holes_; }

private:
    struct Key {
        int order;
        std::uint64_t seq;
        bool operator<(const Key& o) const { return order != o.order ? order < o.order : seq < o.seq; }
        bool operator==(const Key& o) const { return order == o.order && seq == o.seq; }
    };
    static Key KeyOf(const Component& c);
    static bool CanRun(const Component& c);
    std::size_t LowerBound(const Key& k) const;
    void Compact();

    static constexpr std::size_t kNotWalking = std::numeric_limits<std::size_t>::max();

    bool Component::*joined_;
    // items_[i] is null where a component left; keys_ keeps its key so the order stays searchable.
    std::vector<Component*> items_;
    std::vector<Key> keys_;
    std::vector<Component*> pending_;
    std::vector<Component*> mergeItems_, mergeOutItems_;
    std::vector<Key> mergeKeys_;
    std::size_t holes_ = 0;
    std::size_t cursor_ = kNotWalking;
};

template <class F>
void RunList::Walk(F&& call) {
    // By index: a callback may put components back into this list (Insert keeps the cursor
    // on the component being called).
    for (cursor_ = 0; cursor_ < items_.size(); ++cursor_) {
        Component* c = items_[cursor_];
        if (c && c->started_) call(*c);
    }
    cursor_ = kNotWalking;
}

}  // namespace engine
