// The memory every object, component and object list is made in.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/ObjectPool.h"

using engine::ObjectPool;

namespace {

// A live allocation together with the byte it was filled with, so that a later check can tell
// whether its contents are untouched.
struct Block {
    unsigned char* p;
    std::size_t size;
    unsigned char fill;
};

void Fill(Block& b) { std::memset(b.p, b.fill, b.size); }
// Compares the whole block, so an overlap at either end is noticed as well as one in the middle.
bool Intact(const Block& b) {
    for (std::size_t i = 0; i < b.size; ++i)
        if (b.p[i] != b.fill) return false;
    return true;
}

TEST(ObjectPoolTest, LiveBlocksOfAnySizeNeverOverlapAndKeepTheirContents) {
    // Sizes across the classes and past the largest; blocks freed and made again in turn.
    std::mt19937 rng(3);
    std::vector<Block> live;
    for (int round = 0; round < 2000; ++round) {
        // About one round in three frees a block and the others allocate, so the live set keeps
        // growing, to several hundred blocks, while freed memory goes back into use.
        if (!live.empty() && rng() % 3 == 0) {
            const std::size_t i = rng() % live.size();
            // Checked before the block is freed, since its contents can no longer be relied on
            // afterwards.
            ASSERT_TRUE(Intact(live[i])) << "block of " << live[i].size << " bytes was written by another";
            // Free is given the same size the block was allocated with, so the caller has to
            // remember it.
            ObjectPool::Free(live[i].p, live[i].size);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Neighbours such as 16 and 17, or 2048 and 2049, test rounding a single byte apart.
        const std::size_t sizes[] = {1, 8, 16, 17, 40, 64, 100, 256, 513, 1024, 2048, 2049, 5000};
        Block b{nullptr, sizes[rng() % std::size(sizes)], static_cast<unsigned char>(rng())};
        b.p = static_cast<unsigned char*>(ObjectPool::Allocate(b.size));
        ASSERT_NE(b.p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.p) % 16, 0u) << "aligned as new aligns, for " << b.size;
        Fill(b);
        live.push_back(b);
    }
    for (const Block& b : live) {
        EXPECT_TRUE(Intact(b));
        ObjectPool::Free(b.p, b.size);
    }
}

TEST(ObjectPoolTest, ListsOverThePoolGrowAndShrinkLikeAnyOther) {
    std::vector<int, engine::PoolAllocator<int>> list;
    for (int i = 0; i < 5000; ++i) list.push_back(i);
    // Drops the first half, so the element at index i must now hold i + 2500. Growing by push_back
    // has already moved the contents through blocks of rising size.
    list.erase(list.begin(), list.begin() + 2500);
    list.shrink_to_fit();
    ASSERT_EQ(list.size(), 2500u);
    for (int i = 0; i < 2500; ++i) ASSERT_EQ(list[static_cast<std::size_t>(i)], i + 2500);
}

}  // namespace
