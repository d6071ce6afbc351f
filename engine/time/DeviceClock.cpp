/*
 * Gives the current instant in UTC and local time, from the system clock or from a manual state of
 * start ticks, elapsed seconds and offset. The readings build on UtcTicks, which picks the mode,
 * and local ones add the offset through LocalTicksAt. Results are clamped to the calendar's tick
 * range, so turning them into dates cannot fail.
 */
#include "engine/time/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Fixed-width unsigned field; false on a missing or non-digit character.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    // `out` is written only when the whole field has been read, so a failed read leaves it as it
    // was.
    if (at + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

}  // namespace

DeviceClock DeviceClock::Real() { return DeviceClock(); }

DeviceClock DeviceClock::Manual(std::int64_t startUtcTicks, int localOffsetSeconds) {
    DeviceClock clock;
    clock.manual_ = true;
    clock.startTicks_ = ClampTicks(startUtcTicks);
    clock.offsetSeconds_ = localOffsetSeconds;
    return clock;
}

std::optional<DeviceClock> DeviceClock::ManualAtLocal(const DateTime& local,
                                                      int localOffsetSeconds) {
    const auto localTicks = local.ToTicks();
    if (!localTicks) return std::nullopt;
    // Local time is UTC plus the offset, so 12:00 at offset 7200 starts at 10:00 UTC. An instant
    // outside the calendar is refused here because Manual would clamp it and start at a different
    // local time.
    const std::int64_t utc =
        *localTicks - static_cast<std::int64_t>(localOffsetSeconds) * DateTime::kTicksPerSecond;
    if (utc < 0 || utc > DateTime::kMaxTicks) return std::nullopt;
    return Manual(utc, localOffsetSeconds);
}

std::optional<DateTime> DeviceClock::ParseClockString(std::string_view text) {
    // With only these two lengths let through, the fixed positions indexed below exist.
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    DateTime d;
    const bool shapeOk = ReadDigits(text, 0, 4, d.year) && text[4] == '-' &&
                         ReadDigits(text, 5, 2, d.month) && text[7] == '-' &&
                         ReadDigits(text, 8, 2, d.day) && text[10] == 'T' &&
                         ReadDigits(text, 11, 2, d.hour) && text[13] == ':' &&
                         ReadDigits(text, 14, 2, d.minute);
    if (!shapeOk) return std::nullopt;
    if (text.size() == 19 && !(text[16] == ':' && ReadDigits(text, 17, 2, d.second)))
        return std::nullopt;
    const auto ticks = d.ToTicks();
    if (!ticks) return std::nullopt;
    // The trip through ticks fills in dayOfWeek, which parsing leaves at its default.
    return DateTime::FromTicks(*ticks);
}

int DeviceClock::SystemLocalOffsetSeconds(std::int64_t utcUnixSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcUnixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

void DeviceClock::Advance(double seconds) {
    // A NaN added to the running sum would stay there for good.
    if (!manual_ || !std::isfinite(seconds)) return;
    elapsedSeconds_ += seconds;
    // Past either end of the calendar the clock stops there.
    const double limit = static_cast<double>(DateTime::kMaxTicks / DateTime::kTicksPerSecond) + 1.0;
    // The limit is just over the calendar's whole length in seconds, enough to cross it from any
    // start. It also keeps the tick sum in UtcTicks within 64 bits: about 3.16e18 for each part.
    if (elapsedSeconds_ > limit) elapsedSeconds_ = limit;
    if (elapsedSeconds_ < -limit) elapsedSeconds_ = -limit;
}

void DeviceClock::SetUtcTicks(std::int64_t ticks) {
    if (!manual_) return;
    startTicks_ = ClampTicks(ticks);
    // UtcTicks adds the elapsed time to the start, so leaving it would push the new instant off by
    // what had already passed.
    elapsedSeconds_ = 0.0;
}

void DeviceClock::SetLocalOffsetSeconds(int seconds) {
    if (manual_) offsetSeconds_ = seconds;
}

std::int64_t DeviceClock::UtcTicks() const {
    if (!manual_) return RealUtcTicks();
    // Rounds to the nearest tick, so a sum that lands a hair under a whole tick does not lose it.
    const auto elapsedTicks =
        static_cast<std::int64_t>(std::llround(elapsedSeconds_ * DateTime::kTicksPerSecond));
    return ClampTicks(startTicks_ + elapsedTicks);
}

std::int64_t DeviceClock::UtcUnixSeconds() const {
    return DateTime::TicksToUnixSeconds(UtcTicks());
}

// In real mode this takes its own clock reading. Adding it to a separate UtcTicks call can mix two
// instants; LocalTicks uses one reading for both.
int DeviceClock::LocalOffsetSeconds() const {
    if (manual_) return offsetSeconds_;
    return SystemLocalOffsetSeconds(DateTime::TicksToUnixSeconds(RealUtcTicks()));
}

std::int64_t DeviceClock::LocalTicks() const { return LocalTicksAt(UtcTicks()); }

// The unchecked dereference relies on UtcTicks being clamped to the range FromTicks accepts.
DateTime DeviceClock::UtcNow() const { return *DateTime::FromTicks(UtcTicks()); }

DateTime DeviceClock::LocalNow() const { return *DateTime::FromTicks(LocalTicks()); }

std::string DeviceClock::LocalDateYyyyMmDd() const { return LocalNow().FormatYyyyMmDd(); }

std::int64_t DeviceClock::ClampTicks(std::int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
    return ticks;
}

std::int64_t DeviceClock::RealUtcTicks() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const std::int64_t hundredNs = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                                       sinceEpoch).count();
    return ClampTicks(hundredNs + DateTime::kUnixEpochTicks);
}

// Offset taken at the same instant as the UTC reading, so local and UTC never disagree
// across a daylight-saving change.
std::int64_t DeviceClock::LocalTicksAt(std::int64_t utcTicks) const {
    const int offset =
        manual_ ? offsetSeconds_ : SystemLocalOffsetSeconds(DateTime::TicksToUnixSeconds(utcTicks));
    // Near the ends of the calendar the clamp wins over the offset: tick 0 with a negative offset
    // stays at 0.
    return ClampTicks(utcTicks + static_cast<std::int64_t>(offset) * DateTime::kTicksPerSecond);
}

}  // namespace engine
