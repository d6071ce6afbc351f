/*
 * Converts between calendar fields, 100 ns ticks counted from year 1, and Unix seconds. Ticks are
 * the common form: the Unix conversions go through them, and the two day-count helpers do the
 * calendar arithmetic as inverses of each other. Conversions check their range first and answer
 * nullopt outside years 1 to 9999, but TicksToUnixSeconds and FormatYyyyMmDd take their input
 * unchecked.
 */
#include "engine/time/DateTime.h"

#include <cstdio>

namespace engine {
namespace {

// Days from 0001-01-01 to the given date (Hinnant's days_from_civil, shifted to year 1).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end of a year.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    // March is month 0 here. The formula gives the days before each month: April is mp 1, (153 +
    // 2) / 5 = 31, the length of March.
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysFromUnixEpoch = era * 146097 + doe - 719468;
    // 719468 counts from 0000-03-01 to 1970-01-01 and 719162 from 0001-01-01, 306 days fewer.
    // 0001-01-01 therefore comes out as 0.
    return daysFromUnixEpoch + 719162;
}

void CivilFromDays(std::int64_t daysFromYear1, int& year, int& month, int& day) {
    const std::int64_t z = daysFromYear1 - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. Day 1460 is the 29 February that
    // ends the fourth year: (1460 - 1) / 365 = 3, where a plain division would give 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDays[month - 1];
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    const std::int64_t days = ticks / kTicksPerDay;
    std::int64_t rest = ticks % kTicksPerDay;
    DateTime d;
    CivilFromDays(days, d.year, d.month, d.day);
    d.hour = static_cast<int>(rest / (3600 * kTicksPerSecond));
    rest %= 3600 * kTicksPerSecond;
    d.minute = static_cast<int>(rest / (60 * kTicksPerSecond));
    rest %= 60 * kTicksPerSecond;
    d.second = static_cast<int>(rest / kTicksPerSecond);
    rest %= kTicksPerSecond;
    d.millisecond = static_cast<int>(rest / kTicksPerMillisecond);
    // 0001-01-01 was a Monday.
    d.dayOfWeek = static_cast<int>((days + 1) % 7);
    return d;
}

std::optional<DateTime> DateTime::FromUnixSeconds(std::int64_t unixSeconds) {
    const auto ticks = UnixSecondsToTicks(unixSeconds);
    if (!ticks) return std::nullopt;
    return FromTicks(*ticks);
}

std::optional<std::int64_t> DateTime::UnixSecondsToTicks(std::int64_t unixSeconds) {
    // Checked before multiplying, so the product and the sum stay within 64 bits.
    if (unixSeconds < kMinUnixSeconds || unixSeconds > kMaxUnixSeconds) return std::nullopt;
    return unixSeconds * kTicksPerSecond + kUnixEpochTicks;
}

std::int64_t DateTime::TicksToUnixSeconds(std::int64_t ticks) {
    const std::int64_t sinceEpoch = ticks - kUnixEpochTicks;
    std::int64_t seconds = sinceEpoch / kTicksPerSecond;
    // Division truncates toward zero, so a remainder below zero needs one more step down: one tick
    // before 1970 gives 0, then -1.
    if (sinceEpoch % kTicksPerSecond < 0) --seconds;
    return seconds;
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

std::optional<std::int64_t> DateTime::ToTicks() const {
    if (!IsValid()) return std::nullopt;
    const std::int64_t seconds = hour * 3600 + minute * 60 + second;
    return DaysFromCivil(year, month, day) * kTicksPerDay + seconds * kTicksPerSecond +
           millisecond * kTicksPerMillisecond;
}

std::optional<std::int64_t> DateTime::ToUnixSeconds() const {
    const auto ticks = ToTicks();
    if (!ticks) return std::nullopt;
    return TicksToUnixSeconds(*ticks);
}

std::string DateTime::FormatYyyyMmDd() const {
    char buffer[40];
    // Fields are not validated here; three ints of up to 11 characters each still fit the buffer.
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", year, month, day);
    return buffer;
}

}  // namespace engine
