#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace engine {

// The device's clock, in UTC and local time. Real mode reads the wall clock and the C
// library's time zone; manual mode starts at a given instant with a given local offset
// and moves only through Advance, so headless runs and tests keep device time in step
// with game time.
class DeviceClock {
public:
    // Real wall clock.
    DeviceClock() = default;
    static DeviceClock Real();
    static DeviceClock Manual(std::int64_t startUtcTicks, int localOffsetSeconds);
    // Manual clock whose local time starts at `local`; nullopt when `local` is not a valid
    // date or the instant falls outside the calendar.
    static std::optional<DeviceClock> ManualAtLocal(const DateTime& local, int localOffsetSeconds);

    // "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS", a local time as given on the command
    // line. nullopt on any other text or an impossible date.
    static std::optional<DateTime> ParseClockString(std::string_view text);
    // The C library's offset of local time from UTC at that instant (daylight saving included).
    static int SystemLocalOffsetSeconds(std::int64_t utcUnixSeconds);

    bool IsManual() const { return manual_; }
    // Manual mode only; the real clock ignores these. Negative seconds set the clock back.
    void Advance(double seconds);
    void SetUtcTicks(std::int64_t ticks);
    void SetLocalOffsetSeconds(int seconds);

    std::int64_t UtcTicks() const;
    std::int64_t UtcUnixSeconds() const;
    int LocalOffsetSeconds() const;
    std::int64_t LocalTicks() const;
    DateTime UtcNow() const;
    DateTime LocalNow() const;
    // Today's local date as "yyyyMMdd".
    std::string LocalDateYyyyMmDd() const;

private:
    static std::int64_t ClampTicks(std::int64_t ticks);
    static std::int64_t RealUtcTicks();
    std::int64_t LocalTicksAt(std::int64_t utcTicks) const;

    bool manual_ = false;
    std::int64_t startTicks_ = 0;
    // Kept as seconds so many small frame steps do not lose a fraction of a tick each.
    double elapsedSeconds_ = 0.0;
    int offsetSeconds_ = 0;
};

}  // namespace engine
