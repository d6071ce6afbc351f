#pragma once
#include <cstdint>

// Counts every call of the global operator new in this program, so a benchmark can
// report heap allocations per frame.
namespace bench {
std::uint64_t AllocationCount();
}
