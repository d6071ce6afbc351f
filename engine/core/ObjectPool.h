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

}  // namespace engine
