#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sf {

/// A signed length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    /// The parts of a countdown: 26 h 5 min is 1 day, 2 hours and 5 minutes. All are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

    /// The whole span in one unit.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

/// What a format's '/' and ':' stand for. The invariant culture keeps them, so that stored text reads the same in
/// every language.
struct DateCulture {
    char dateSeparator = '/';
    char timeSeparator = ':';

    static constexpr DateCulture Invariant() { return {}; }
};

/// A reading of the device's wall clock, without a time zone, in the years 1 to 9999. Arithmetic stops at those ends.
class DateTime {
public:
    /// The form of every date that the game stores, and the default of ToString and Parse.
    static constexpr std::string_view kStoredFormat = "M/d/yyyy HH:mm:ss";

    /// The zero date, 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The run's clock, which tests and the driver simulate. Defined by App.
    static DateTime Now();
    /// Now, at 00:00:00. Defined by App.
    static DateTime Today();
    /// The system's own clock. Only App reads it; the game asks for Now.
    static DateTime FromSystemClock();

    /// Ticks count 100 nanoseconds from the zero date.
    static DateTime FromTicks(std::int64_t ticks);
    constexpr std::int64_t Ticks() const { return ticks_; }

    /// Reads text that has exactly this format. Fields: yyyy, M, MM, d, dd, H, HH, mm, ss; the rest stands for itself.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view format = kStoredFormat,
                                         DateCulture culture = DateCulture::Invariant());
    /// Reads 2026-03-05T10:00:00.
    static std::optional<DateTime> ParseIso(std::string_view text);
    std::string ToString(std::string_view format = kStoredFormat, DateCulture culture = DateCulture::Invariant()) const;
    std::string ToIso() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The same day at 00:00:00.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

    /// Steps of the wall clock: a day is always 24 hours.
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Between local and universal time, by the device's time zone.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(ticks_ - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace sf
