#include "engine/core/ObjectPool.h"

#include <array>
#include <new>

namespace engine {

#if defined(__SANITIZE_ADDRESS__)

void* ObjectPool::Allocate(std::size_t size) { return ::operator new(size); }
void ObjectPool::Free(void* p, std::size_t) noexcept { ::operator delete(p); }

#else

namespace {

constexpr std::size_t kGrain = 16;         // every size class is aligned as new would align it
constexpr std::size_t kLargest = 2048;      // bigger objects are rare and go to the heap
constexpr std::size_t kChunkBytes = 8192;  // one heap allocation feeds a class this much

struct FreeBlock {
    FreeBlock* next;
};

// Never freed: the pool lives as long as the program, and objects may outlive any
// scene (templates of a test, statics).
std::array<FreeBlock*, kLargest / kGrain + 1> g_free{};

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

void Refill(std::size_t cls) {
    const std::size_t block = cls * kGrain;
    const std::size_t count = kChunkBytes / block > 0 ? kChunkBytes / block : 1;
    auto* chunk = static_cast<unsigned char*>(::operator new(block * count));
    for (std::size_t i = count; i-- > 0;) {
        auto* b = reinterpret_cast<FreeBlock*>(chunk + i * block);
        b->next = g_free[cls];
        g_free[cls] = b;
    }
}

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > kLargest) return ::operator new(size);
    const std::size_t cls = ClassOf(size);
    if (!g_free[cls]) Refill(cls);
    FreeBlock* b = g_free[cls];
    g_free[cls] = b->next;
    return b;
}

void ObjectPool::Free(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size == 0) size = 1;
    if (size > kLargest) {
        ::operator delete(p);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    const std::size_t cls = ClassOf(size);
    b->next = g_free[cls];
    g_free[cls] = b;
}

#endif

}  // namespace engine
