/*
 * Tests the conversions between calendar fields, ticks of 100 nanoseconds counted from 1 January
 * of year 1, and Unix seconds. Fixed dates pin the absolute values, and a walk over the whole
 * calendar checks both directions against plain counting. The remaining tests cover leap years,
 * impossible fields, the two ends of the range, rounding before 1970 and the eight-digit date
 * text.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Leaves dayOfWeek at its default, so tests that compare with FromTicks, which fills the weekday
// in, must set it on the expected value first.
DateTime Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
              int millisecond = 0) {
    DateTime d;
    d.year = year;
    d.month = month;
    d.day = day;
    d.hour = hour;
    d.minute = minute;
    d.second = second;
    d.millisecond = millisecond;
    return d;
}

TEST(DateTimeTest, KnownDatesHaveTheirTicksUnixSecondsAndWeekday) {
    struct Case {
        DateTime date;
        std::int64_t ticks;
        std::int64_t unixSeconds;
        int dayOfWeek;
    };
    // Weekdays count from Sunday as 0, so Monday 1 January of year 1 is 1. The 1970 row is 719,162
    // days of 864,000,000,000 ticks each, which gives 621,355,968,000,000,000.
    const Case cases[] = {
        {Date(1, 1, 1), 0, -62'135'596'800, 1},
        {Date(1970, 1, 1), 621'355'968'000'000'000, 0, 4},
        {Date(2000, 1, 1), 630'822'816'000'000'000, 946'684'800, 6},
        {Date(2024, 1, 1), 638'396'640'000'000'000, 1'704'067'200, 1},
        {Date(2024, 2, 29, 12, 30, 15), 638'448'066'150'000'000, 1'709'209'815, 4},
        {Date(1969, 12, 31, 23, 59, 59), 621'355'967'990'000'000, -1, 3},
        {Date(9999, 12, 31, 23, 59, 59, 999), 3'155'378'975'999'990'000, 253'402'300'799, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.FormatYyyyMmDd());
        EXPECT_EQ(c.date.ToTicks(), c.ticks);
        EXPECT_EQ(c.date.ToUnixSeconds(), c.unixSeconds);
        // Whole seconds cannot carry milliseconds, so they are taken off the expected ticks. Only
        // the last row has any: its 999 ms remove 9,990,000 ticks.
        EXPECT_EQ(DateTime::UnixSecondsToTicks(c.unixSeconds),
                  c.ticks - c.date.millisecond * DateTime::kTicksPerMillisecond);
        EXPECT_EQ(DateTime::TicksToUnixSeconds(c.ticks), c.unixSeconds);
        auto back = DateTime::FromTicks(c.ticks);
        ASSERT_TRUE(back.has_value());
        DateTime expected = c.date;
        expected.dayOfWeek = c.dayOfWeek;
        EXPECT_EQ(*back, expected);
    }
}

TEST(DateTimeTest, EveryDayOfTheCalendarMapsBothWays) {
    // Walk the calendar one day at a time with plain counting, independent of the
    // conversion formulas, and check both directions against it.
    int year = 1, month = 1, day = 1, weekday = 1;
    for (std::int64_t n = 0;; ++n) {
        const DateTime date = Date(year, month, day, 13, 14, 15, 16);
        // The constant is the time of day used above: 13:14:15.016 is 47,655.016 seconds, or
        // 476,550,160,000 ticks.
        const std::int64_t ticks = n * DateTime::kTicksPerDay + 476'550'160'000;
        ASSERT_EQ(date.ToTicks(), ticks) << date.FormatYyyyMmDd();
        // 9,999 ticks is one short of a millisecond, the largest excess that must vanish without
        // changing a field.
        const auto back = DateTime::FromTicks(ticks + 9'999);  // sub-millisecond ticks drop
        ASSERT_TRUE(back.has_value());
        DateTime expected = date;
        expected.dayOfWeek = weekday;
        ASSERT_EQ(*back, expected) << date.FormatYyyyMmDd();

        // Leaving before the day is advanced keeps the walk from reaching year 10000, which has no
        // ticks.
        if (year == 9999 && month == 12 && day == 31) break;
        weekday = (weekday + 1) % 7;
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

TEST(DateTimeTest, LeapYearsFollowTheGregorianRule) {
    // 1900 and 2100 divide by 100 but not by 400, so they are common years; 2000 and 2400 divide
    // by 400 and are leap years.
    const std::pair<int, bool> cases[] = {{1, false}, {4, true},     {1900, false}, {2000, true},
                                          {2023, false}, {2024, true}, {2100, false}, {2400, true}};
    for (const auto& [year, leap] : cases) {
        SCOPED_TRACE(year);
        EXPECT_EQ(DateTime::IsLeapYear(year), leap);
        EXPECT_EQ(DateTime::DaysInMonth(year, 2), leap ? 29 : 28);
    }
}

TEST(DateTimeTest, ImpossibleFieldsHaveNoTicks) {
    // Each entry breaks one limit, such as day 29 in a February of 28 days, hour 24, second 60 or
    // millisecond 1000. None may roll over into the next unit.
    const DateTime cases[] = {
        Date(2023, 2, 29), Date(2024, 2, 30),        Date(2024, 4, 31),         Date(2024, 13, 1),
        Date(2024, 0, 1),  Date(2024, 1, 0),         Date(0, 12, 31),           Date(10000, 1, 1),
        Date(2024, 1, 1, 24), Date(2024, 1, 1, 0, 60), Date(2024, 1, 1, 0, 0, 60),
        Date(2024, 1, 1, 0, 0, 0, 1000),             Date(2024, 1, 1, -1),
    };
    for (const DateTime& d : cases) {
        SCOPED_TRACE(::testing::Message() << d.year << "-" << d.month << "-" << d.day << " "
                                          << d.hour << ":" << d.minute << ":" << d.second << "."
                                          << d.millisecond);
        EXPECT_FALSE(d.IsValid());
        EXPECT_FALSE(d.ToTicks().has_value());
        EXPECT_FALSE(d.ToUnixSeconds().has_value());
    }
}

TEST(DateTimeTest, InstantsOutsideTheCalendarAreRejected) {
    EXPECT_FALSE(DateTime::FromTicks(-1).has_value());
    EXPECT_FALSE(DateTime::FromTicks(DateTime::kMaxTicks + 1).has_value());
    DateTime last = Date(9999, 12, 31, 23, 59, 59, 999);
    last.dayOfWeek = 5;
    // The largest tick value still falls in the last millisecond of year 9999, which is a Friday.
    EXPECT_EQ(DateTime::FromTicks(DateTime::kMaxTicks), last);
    EXPECT_EQ(DateTime::UnixSecondsToTicks(DateTime::kMinUnixSeconds), 0);
    EXPECT_FALSE(DateTime::UnixSecondsToTicks(DateTime::kMinUnixSeconds - 1).has_value());
    EXPECT_FALSE(DateTime::UnixSecondsToTicks(DateTime::kMaxUnixSeconds + 1).has_value());
    EXPECT_FALSE(DateTime::FromUnixSeconds(DateTime::kMaxUnixSeconds + 1).has_value());
}

TEST(DateTimeTest, UnixSecondsRoundTowardThePast) {
    const std::int64_t epoch = DateTime::kUnixEpochTicks;
    // One tick before the next full second still belongs to second 0.
    EXPECT_EQ(DateTime::TicksToUnixSeconds(epoch + DateTime::kTicksPerSecond - 1), 0);
    // One tick before the epoch is already second -1; division that truncates toward zero would
    // give 0 here.
    EXPECT_EQ(DateTime::TicksToUnixSeconds(epoch - 1), -1);
    EXPECT_EQ(DateTime::TicksToUnixSeconds(epoch - DateTime::kTicksPerSecond), -1);
    EXPECT_EQ(DateTime::TicksToUnixSeconds(epoch - DateTime::kTicksPerSecond - 1), -2);
}

TEST(DateTimeTest, FormatsTheDateWithFixedWidths) {
    EXPECT_EQ(Date(1, 1, 5).FormatYyyyMmDd(), "00010105");
    // The time of day does not affect the text, even one minute before midnight.
    EXPECT_EQ(Date(2024, 12, 31, 23, 59).FormatYyyyMmDd(), "20241231");
    EXPECT_EQ(Date(987, 6, 7).FormatYyyyMmDd(), "09870607");
}

}  // namespace
}  // namespace engine
