#include "engine/core/Platform.h"

namespace engine {

// 2027-01-01 00:00:00 UTC: a fixed day, so runs without a real clock repeat.
constexpr std::int64_t kDefaultStartTicks = 639343584000000000LL;

Platform::Platform() : clock(DeviceClock::Manual(kDefaultStartTicks, 0)), system("en", BURGER_VERSION) {}

Platform::~Platform() = default;

}  // namespace engine
