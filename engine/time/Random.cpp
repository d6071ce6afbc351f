#include "engine/time/Random.h"

#include <algorithm>

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
    // splitmix64 never yields an all-zero state, which xoshiro cannot leave.
    for (auto& word : state_) word = SplitMix64(seed);
}

std::uint64_t Random::NextUInt64() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-and-reject: unbiased, and the same draws on every platform.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt32()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

float Random::Range(float min, float max) {
    const double t = Value();
    // Double arithmetic so wide ranges cannot overflow; the clamp keeps rounding inside.
    const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * t);
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    // 24 bits over 2^24 - 1 steps, so both 0 and 1 can come out exactly.
    const auto bits = static_cast<std::uint32_t>(NextUInt64() >> 40);
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

}  // namespace engine
