#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A calendar date and time of day in the proleptic Gregorian calendar, years 1 to 9999,
// with no time zone of its own: the clock says whether it is UTC or local.
// Ticks are 100 ns intervals since 0001-01-01 00:00:00, the format saved timestamps use.
struct DateTime {
    int year = 1;
    int month = 1;        // 1..12
    int day = 1;          // 1..31
    int hour = 0;         // 0..23
    int minute = 0;       // 0..59
    int second = 0;       // 0..59
    int millisecond = 0;  // 0..999
    int dayOfWeek = 1;    // 0 = Sunday .. 6 = Saturday; derived, ignored by ToTicks

    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 864'000'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t kMinUnixSeconds = -62'135'596'800;
    static constexpr std::int64_t kMaxUnixSeconds = 253'402'300'799;

    static bool IsLeapYear(int year);
    // 0 when the month is out of 1..12.
    static int DaysInMonth(int year, int month);

    // nullopt outside 0..kMaxTicks. Sub-millisecond ticks are dropped.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    static std::optional<DateTime> FromUnixSeconds(std::int64_t unixSeconds);
    // nullopt when the instant lies outside years 1..9999.
    static std::optional<std::int64_t> UnixSecondsToTicks(std::int64_t unixSeconds);
    // Rounds toward the past, so an instant before 1970 keeps its whole second.
    static std::int64_t TicksToUnixSeconds(std::int64_t ticks);

    // True when every field (except dayOfWeek) names a real instant.
    bool IsValid() const;
    std::optional<std::int64_t> ToTicks() const;
    std::optional<std::int64_t> ToUnixSeconds() const;
    // Four-digit year, two-digit month and day: "20240229".
    std::string FormatYyyyMmDd() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace engine
