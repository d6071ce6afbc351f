/*
 * Gives each Object a slot and generation in a shared table, and a handle resolves only while both
 * still match.
 */
#include "engine/core/Object.h"

namespace engine {

// Starts with one entry to keep index 0 reserved.
std::vector<HandleTable::Slot> HandleTable::slots_(1);
std::vector<std::uint32_t> HandleTable::free_;

std::uint32_t HandleTable::Acquire(Object* object, std::uint32_t& generation) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    generation = slots_[index].generation;
    return index;
}

void HandleTable::Release(std::uint32_t index) {
    Slot& s = slots_[index];
    s.object = nullptr;
    // With slot 5 at generation 1, release makes it 2; the next owner gets (5, 2) and the old
    // handle (5, 1) reads null.
    ++s.generation;
    free_.push_back(index);
}

// Ten slots with three free give 10 - 1 - 3 = 6.
std::size_t HandleTable::LiveCount() { return slots_.size() - 1 - free_.size(); }

Object::Object() { handleIndex_ = HandleTable::Acquire(this, handleGeneration_); }

Object::~Object() { InvalidateHandle(); }

bool Object::IsAlive() const { return HandleTable::Resolve(handleIndex_, handleGeneration_) == this; }

void Object::RenewHandle() {
    InvalidateHandle();
    handleIndex_ = HandleTable::Acquire(this, handleGeneration_);
}

void Object::InvalidateHandle() {
    // The check keeps a second call from freeing the slot twice.
    if (IsAlive()) HandleTable::Release(handleIndex_);
}

}  // namespace engine
