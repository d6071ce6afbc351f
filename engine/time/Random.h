#pragma once
#include <cstdint>

namespace engine {

// The scene's seeded source of chance: xoshiro256** seeded through splitmix64, written out
// here so a seed gives the same sequence with every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // Integer in [min, max): the upper bound is excluded; min when max <= min.
    int Range(int min, int max);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    // Float in [0, 1], both ends included.
    float Value();

    std::uint64_t NextUInt64();
    std::uint32_t NextUInt32() { return static_cast<std::uint32_t>(NextUInt64() >> 32); }

private:
    std::uint64_t state_[4] = {};
};

}  // namespace engine
