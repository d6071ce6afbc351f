#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "engine/core/ObjectPool.h"

namespace engine {

// Base of everything a handle can point to (objects, components). Each live Object
// owns one slot of the handle table; destroying it bumps the slot's generation so
// every Ref taken earlier reads null from then on, even before its memory goes.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t HandleIndex() const { return handleIndex_; }
    std::uint32_t HandleGeneration() const { return handleGeneration_; }
    // False once the object was destroyed (its handles read null).
    bool IsAlive() const;

    static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ObjectPool::Free(p, size); }
    // Over-aligned classes would not fit the pool's blocks.
    static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
    static void operator delete(void* p, std::size_t size, std::align_val_t a) noexcept {
        ::operator delete(p, size, a);
    }

protected:
    void InvalidateHandle();
    // A new life for a recycled object: a fresh handle, so handles to its last life stay null.
    void RenewHandle();

private:
    std::uint32_t handleIndex_ = 0;
    std::uint32_t handleGeneration_ = 0;
};

// Main-thread table of live objects. Slot 0 is never used, so a default Ref is null.
class HandleTable {
public:
    static Object* Resolve(std::uint32_t index, std::uint32_t generation) {
        if (index == 0 || index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.object : nullptr;
    }
    static std::size_t LiveCount();

private:
    friend class Object;
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::uint32_t Acquire(Object* object, std::uint32_t& generation);
    static void Release(std::uint32_t index);

    static std::vector<Slot> slots_;
    static std::vector<std::uint32_t> free_;
};

}  // namespace engine
