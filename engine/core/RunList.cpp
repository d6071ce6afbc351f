/*
 * Keeps the components of one per-frame step sorted by key, with items_ and keys_ as parallel
 * arrays. Leaving turns an entry into a null hole and shifts nothing, so a walk in progress keeps
 * its place and the key stays searchable. New components wait in pending_ until Join, between
 * walks, closes the holes and merges them in.
 */
#include "engine/core/RunList.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

RunList::Key RunList::KeyOf(const Component& c) { return {c.Type().executionOrder, c.creationSeq_}; }

bool RunList::CanRun(const Component& c) {
    return c.awoken_ && c.enableCalled_ && !c.destroyed_ && !c.sleeping_ && !c.gameObject().IsDestroyed();
}

std::size_t RunList::LowerBound(const Key& k) const {
    return static_cast<std::size_t>(std::lower_bound(keys_.begin(), keys_.end(), k) - keys_.begin());
}

void RunList::Insert(Component& c) {
    // Not joined yet: Join decides, at the step that follows its creation.
    if (!(c.*joined_) || !CanRun(c)) return;
    const Key k = KeyOf(c);
    const std::size_t at = LowerBound(k);
    // A component that left since the last Compact finds its own key here, so coming back refills
    // its hole.
    if (at < keys_.size() && keys_[at] == k) {
        if (!items_[at]) {
            items_[at] = &c;
            --holes_;
        }
        return;
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), &c);
    keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(at), k);
    // Keeps the cursor on the component being called. With cursor_ at 3, an insert at 2 pushes
    // that component to 4, so the cursor moves to 4 too; the newcomer is now behind it and waits
    // for the next walk.
    if (cursor_ != kNotWalking && at <= cursor_) ++cursor_;
}

void RunList::Remove(Component& c) {
    if (!(c.*joined_)) return;
    const std::size_t at = LowerBound(KeyOf(c));
    if (at < items_.size() && items_[at] == &c) {
        items_[at] = nullptr;
        ++holes_;
    }
}

void RunList::Compact() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]) {
            items_[out] = items_[i];
            keys_[out] = keys_[i];
            ++out;
        }
    items_.resize(out);
    keys_.resize(out);
    holes_ = 0;
}

void RunList::Join() {
    if (holes_) Compact();
    if (pending_.empty()) return;
    mergeItems_.clear();
    for (Component* c : pending_) {
        // Set even when the component cannot run now: Insert and Remove ignore it until it has
        // joined, so without the flag a later Insert would do nothing.
        c->*joined_ = true;
        if (CanRun(*c)) mergeItems_.push_back(c);
    }
    pending_.clear();
    if (mergeItems_.empty()) return;
    std::sort(mergeItems_.begin(), mergeItems_.end(),
              [](const Component* a, const Component* b) { return KeyOf(*a) < KeyOf(*b); });
    // Merged into scratch lists that are swapped in, so joining allocates nothing once
    // the lists have grown to the scene's size.
    std::vector<Component*>& outItems = mergeOutItems_;
    std::vector<Key>& outKeys = mergeKeys_;
    outItems.clear();
    outKeys.clear();
    std::size_t i = 0;
    for (Component* c : mergeItems_) {
        const Key k = KeyOf(*c);
        for (; i < keys_.size() && keys_[i] < k; ++i) {
            outItems.push_back(items_[i]);
            outKeys.push_back(keys_[i]);
        }
        outItems.push_back(c);
        outKeys.push_back(k);
    }
    for (; i < keys_.size(); ++i) {
        outItems.push_back(items_[i]);
        outKeys.push_back(keys_[i]);
    }
    items_.swap(outItems);
    keys_.swap(outKeys);
}

void RunList::DropDestroyedPending() {
    std::erase_if(pending_, [](const Component* c) { return c->destroyed_; });
}

}  // namespace engine
