/*
 * Tests the clock that supplies UTC and local time, in its manual and real modes. A manual clock
 * starts from given ticks and an offset in seconds, then changes through Advance or SetUtcTicks;
 * local readings are the UTC instant plus that offset. A real clock reads the system time and
 * takes its offset from the C library. Many tests build their start instants by parsing clock
 * strings, so the strict parser is tested here as well.
 */
#include "engine/time/DeviceClock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <ctime>
#include <optional>
#include <string>
#include "tests/support/ScopedEnv.h"

namespace engine {
namespace {

constexpr int kHour = 3600;

// A bad string is reported as a failure but the test goes on with 0, since the fatal gtest
// assertions cannot be used in a function that returns a value.
std::int64_t Ticks(const char* text) {
    const auto date = DeviceClock::ParseClockString(text);
    EXPECT_TRUE(date.has_value()) << text;
    return date ? *date->ToTicks() : 0;
}

// "yyyyMMdd HH:mm:ss" of a clock reading, for readable failures.
std::string Stamp(const DateTime& d) {
    char text[64];
    // Milliseconds and weekday are left out, so tests that care about them compare those fields
    // directly.
    std::snprintf(text, sizeof text, "%s %02d:%02d:%02d", d.FormatYyyyMmDd().c_str(), d.hour,
                  d.minute, d.second);
    return text;
}

TEST(DeviceClockTest, ManualClockMovesOnlyWhenAdvanced) {
    // The offset plays no part in the UTC readings below: 00:30 UTC on this day is Unix second
    // 1,714,869,000.
    DeviceClock clock = DeviceClock::Manual(Ticks("2024-05-05T00:30"), 9 * kHour);
    EXPECT_TRUE(clock.IsManual());
    const std::int64_t start = clock.UtcTicks();
    EXPECT_EQ(clock.UtcTicks(), start);
    EXPECT_EQ(clock.UtcUnixSeconds(), 1'714'869'000);

    clock.Advance(1.5);
    EXPECT_EQ(clock.UtcTicks(), start + 15'000'000);
    // Frame-sized steps add up without losing a fraction of a tick each time.
    for (int i = 0; i < 6000; ++i) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.UtcTicks(), start + 15'000'000 + 100 * DateTime::kTicksPerSecond);
    for (int i = 0; i < 64; ++i) clock.Advance(1.0f / 64.0f);
    // The steps so far add up to 1.5 + 100 + 1 = 102.5 seconds, and the half second is dropped.
    EXPECT_EQ(clock.UtcUnixSeconds(), 1'714'869'000 + 102);

    // The device clock can be set back, as a player can.
    clock.Advance(-2.0 * kHour);
    // From 00:31:42 going back two hours crosses midnight into the previous day.
    EXPECT_EQ(Stamp(clock.UtcNow()), "20240504 22:31:42");
    clock.SetUtcTicks(Ticks("2030-01-01T00:00"));
    EXPECT_EQ(Stamp(clock.UtcNow()), "20300101 00:00:00");
}

TEST(DeviceClockTest, LocalAndUtcCrossDateBoundariesApart) {
    struct Case {
        const char* label;
        const char* startUtc;
        int offsetSeconds;
        double advance;
        const char* utcBefore;
        const char* localBefore;
        const char* utcAfter;
        const char* localAfter;
    };
    // In each row the advance carries at least one of the two dates over midnight. In the second
    // row 30 seconds bring Seoul to 1 January while UTC is still at 15:00 on 31 December.
    const Case cases[] = {
        {"Seoul is already in the new year", "2024-12-31T23:30", 9 * kHour, 1800,
         "20241231 23:30:00", "20250101 08:30:00", "20250101 00:00:00", "20250101 09:00:00"},
        {"Seoul reaches local midnight first", "2024-12-31T14:59:30", 9 * kHour, 30,
         "20241231 14:59:30", "20241231 23:59:30", "20241231 15:00:00", "20250101 00:00:00"},
        {"New York on a leap day", "2024-03-01T03:00", -5 * kHour, 2 * kHour,
         "20240301 03:00:00", "20240229 22:00:00", "20240301 05:00:00", "20240301 00:00:00"},
        {"half-hour offset, no leap day", "2023-02-28T18:29:59", 5 * kHour + 1800, 1,
         "20230228 18:29:59", "20230228 23:59:59", "20230228 18:30:00", "20230301 00:00:00"},
        {"UTC itself", "1999-12-31T23:59:59", 0, 1, "19991231 23:59:59", "19991231 23:59:59",
         "20000101 00:00:00", "20000101 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DeviceClock clock = DeviceClock::Manual(Ticks(c.startUtc), c.offsetSeconds);
        EXPECT_EQ(clock.LocalOffsetSeconds(), c.offsetSeconds);
        EXPECT_EQ(Stamp(clock.UtcNow()), c.utcBefore);
        EXPECT_EQ(Stamp(clock.LocalNow()), c.localBefore);
        // The first eight characters of a stamp are its date.
        EXPECT_EQ(clock.LocalDateYyyyMmDd(), std::string(c.localBefore).substr(0, 8));
        EXPECT_EQ(clock.LocalTicks() - clock.UtcTicks(),
                  std::int64_t(c.offsetSeconds) * DateTime::kTicksPerSecond);
        clock.Advance(c.advance);
        EXPECT_EQ(Stamp(clock.UtcNow()), c.utcAfter);
        EXPECT_EQ(Stamp(clock.LocalNow()), c.localAfter);
        EXPECT_EQ(clock.LocalDateYyyyMmDd(), std::string(c.localAfter).substr(0, 8));
    }
}

TEST(DeviceClockTest, LocalWeekdayFollowsTheLocalDate) {
    // Sunday 22:00 in New York is Monday 03:00 UTC.
    DeviceClock clock = DeviceClock::Manual(Ticks("2024-03-04T03:00"), -5 * kHour);
    EXPECT_EQ(clock.UtcNow().dayOfWeek, 1);
    EXPECT_EQ(clock.LocalNow().dayOfWeek, 0);
}

TEST(DeviceClockTest, ClockStringStartsTheClockAtThatLocalTime) {
    const auto local = DeviceClock::ParseClockString("2024-05-05T09:30");
    ASSERT_TRUE(local.has_value());
    // The parsed text has no zone, so the offset is subtracted to find the instant: 09:30 at nine
    // hours ahead is 00:30 UTC.
    const auto clock = DeviceClock::ManualAtLocal(*local, 9 * kHour);
    ASSERT_TRUE(clock.has_value());
    EXPECT_EQ(clock->LocalNow(), *local);
    EXPECT_EQ(Stamp(clock->UtcNow()), "20240505 00:30:00");
    EXPECT_EQ(clock->UtcUnixSeconds(), 1'714'869'000);

    // A local time whose UTC instant would fall before year 1.
    const auto earliest = DeviceClock::ParseClockString("0001-01-01T00:00");
    ASSERT_TRUE(earliest.has_value());
    // Midnight of the first day at one hour ahead would need a UTC instant before tick 0. At one
    // hour behind it is 01:00 UTC, which exists.
    EXPECT_FALSE(DeviceClock::ManualAtLocal(*earliest, kHour).has_value());
    EXPECT_TRUE(DeviceClock::ManualAtLocal(*earliest, -kHour).has_value());
}

TEST(DeviceClockTest, ClockStringsParseStrictly) {
    struct Good {
        const char* text;
        const char* stamp;
        int dayOfWeek;
    };
    // Seconds are optional and read as 0 when absent; the last two rows are the first and last
    // years accepted.
    const Good good[] = {
        {"2024-02-29T23:59", "20240229 23:59:00", 4},
        {"2024-02-29T23:59:59", "20240229 23:59:59", 4},
        {"0001-01-01T00:00", "00010101 00:00:00", 1},
        {"9999-12-31T23:59:59", "99991231 23:59:59", 5},
    };
    for (const Good& g : good) {
        SCOPED_TRACE(g.text);
        const auto parsed = DeviceClock::ParseClockString(g.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(Stamp(*parsed), g.stamp);
        EXPECT_EQ(parsed->dayOfWeek, g.dayOfWeek);
        EXPECT_EQ(parsed->millisecond, 0);
    }

    // The entries cover missing parts, fields out of range, wrong widths and separators, and extra
    // characters. The signed year and the leading space are forms that general number parsers
    // often accept, and the last entry uses full-width digits.
    const char* bad[] = {
        "",
        "2024-01-01",
        "2024-13-01T00:00",
        "2024-00-10T00:00",
        "2024-02-30T00:00",
        "2023-02-29T10:00",
        "2024-01-01T24:00",
        "2024-01-01T12:60",
        "2024-01-01T12:00:60",
        "0000-01-01T00:00",
        "24-01-01T12:00",
        "2024-1-01T12:00",
        "2024-01-01 12:00",
        "2024/01/01T12:00",
        "2024-01-01T12:00Z",
        "2024-01-01T12:00:00Z",
        "2024-01-01T12:00:",
        "2024-01-01T12:00:5",
        "+024-01-01T12:00",
        " 2024-01-01T12:00",
        "2024-01-01T12:0a",
        "2024-01-01T12:00:00.000",
        "２０２４-01-01T12:00",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DeviceClock::ParseClockString(text).has_value());
    }
}

TEST(DeviceClockTest, ManualClockStopsAtTheEndsOfTheCalendar) {
    // Local time here would fall nine hours before the calendar begins, yet the local reading must
    // still be in year 1.
    DeviceClock early = DeviceClock::Manual(0, -9 * kHour);
    early.Advance(-10.0);
    EXPECT_EQ(early.UtcTicks(), 0);
    EXPECT_EQ(early.LocalNow().year, 1);

    DeviceClock late = DeviceClock::Manual(DateTime::kMaxTicks, 14 * kHour);
    // Far more seconds than 64-bit ticks can hold, so the step must be limited before it becomes
    // an integer.
    late.Advance(1e30);
    EXPECT_EQ(late.UtcTicks(), DateTime::kMaxTicks);
    // Adding 14 hours would pass into year 10000; the local date stays on the last day instead.
    EXPECT_EQ(late.LocalDateYyyyMmDd(), "99991231");
}

// The C library reads TZ again only when told to.
class ScopedTimeZone {
public:
    // The variable has to be set before tzset, which reads it.
    explicit ScopedTimeZone(const char* tz) {
        tz_.emplace("TZ", tz);
        ::tzset();
    }
    ~ScopedTimeZone() {
        // The override is ended by hand so that tzset sees the restored value. Left to member
        // destruction, it would end only after this body, and the C library would keep the test's
        // zone.
        tz_.reset();
        ::tzset();
    }

private:
    // Optional so that the destructor can end the override at a chosen moment.
    std::optional<fixture::ScopedEnv> tz_;
};

TEST(DeviceClockTest, RealModeTakesTheOffsetFromTheCLibrary) {
    // POSIX rule strings need no time zone database.
    {
        // POSIX writes the offset as hours to add to reach UTC, so -9 means nine hours ahead of
        // it.
        ScopedTimeZone tz("KST-9");
        EXPECT_EQ(DeviceClock::SystemLocalOffsetSeconds(1'714'869'000), 9 * kHour);
        const DeviceClock real = DeviceClock::Real();
        EXPECT_FALSE(real.IsManual());
        EXPECT_EQ(real.LocalOffsetSeconds(), 9 * kHour);
    }
    {
        // Daylight time runs from the second Sunday of March to the first Sunday of November, so
        // the offset depends on the instant asked about.
        ScopedTimeZone tz("EST5EDT,M3.2.0,M11.1.0");
        EXPECT_EQ(DeviceClock::SystemLocalOffsetSeconds(1'704'067'200), -5 * kHour);  // January
        EXPECT_EQ(DeviceClock::SystemLocalOffsetSeconds(1'719'792'000), -4 * kHour);  // July
    }
}

TEST(DeviceClockTest, RealModeReadsTheWallClockAndIgnoresAdvance) {
    DeviceClock real;
    const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    // A day forward and a jump to tick 0 would both show clearly in the reading if real mode
    // obeyed them.
    real.Advance(86400.0);
    real.SetUtcTicks(0);
    const std::int64_t reading = real.UtcUnixSeconds();
    const std::int64_t after = static_cast<std::int64_t>(std::time(nullptr));
    // The reading is held between two system readings because the second may change during the
    // test.
    EXPECT_GE(reading, before);
    EXPECT_LE(reading, after);
}

}  // namespace
}  // namespace engine
