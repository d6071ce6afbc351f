#pragma once
#include <cstddef>

namespace engine {

// Memory for scene objects, components and assets (every Object), kept by size: what a
// destroyed object gave back serves the next object of its size, so burgers, bills and
// other things made and destroyed all game long stop going to the heap once the game has
// seen its busiest moment. Objects live on the main thread, and so does this pool.
// Under AddressSanitizer every object goes to the heap, so freed ones are still caught.
class ObjectPool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* p, std::size_t size) noexcept;
};

// A standard allocator over the pool, for the lists every object carries (its components,
// its children), which come and go with the object.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ObjectPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
