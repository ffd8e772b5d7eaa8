/*
 * Converts between calendar fields, text and a count of ticks that starts at 1 January of year 1.
 * Dates become ticks through the constructor and FromTicks, which keeps them within years 1 to
 * 9999, and std::chrono does the calendar arithmetic on whole days. Parse and ToString walk the
 * same format language, in which a run of one letter is a field and its length the width. The C
 * library supplies the time zone rules.
 */
#include "platform/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace sf {
namespace {

constexpr std::string_view kIsoFormat = "yyyy-MM-ddTHH:mm:ss";
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr std::int64_t kDaysBeforeYear10000 = 3'652'059;
// The last tick of 31 December 9999.
constexpr std::int64_t kMaxTicks = kDaysBeforeYear10000 * TimeSpan::kTicksPerDay - 1;

// The defaults stand for fields that a format leaves out, so parsing with "HH:mm" gives a time on
// 1 January of year 1.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // The field that a format letter stands for; null for any other character.
    int* Named(char letter) {
        // Case matters: "M" is the month and "m" the minute.
        switch (letter) {
            case 'y':
                return &year;
            case 'M':
                return &month;
            case 'd':
                return &day;
            case 'H':
                return &hour;
            case 'm':
                return &minute;
            case 's':
                return &second;
            default:
                return nullptr;
        }
    }
};

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    // The division drops the time of day. It rounds down because FromTicks admits no negative
    // ticks; days before 1970 turn negative only after the subtraction.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

bool IsOnTheCalendar(const Fields& f) {
    // Refuses days such as 30 February, and also a leap second written as 60.
    return f.year >= 1 && CalendarDay(f.year, f.month, f.day).ok() && f.hour < 24 && f.minute < 60 && f.second < 60;
}

// Removes the run of equal letters that `format` starts with and gives its length.
std::size_t TakeRun(std::string_view& format) {
    // `format` must not be empty. When the run reaches its end the search finds nothing, and the
    // size is taken instead.
    const std::size_t length = std::min(format.find_first_not_of(format.front()), format.size());
    format.remove_prefix(length);
    return length;
}

// A field of width 1 may still hold two digits.
bool TakeNumber(std::string_view& text, std::size_t width, int& value) {
    // Width 4 reads at most four digits, and the text's own size keeps the loop inside it.
    const std::size_t most = std::min(std::max<std::size_t>(width, 2), text.size());
    std::size_t digits = 0;
    for (value = 0; digits < most && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
        value = value * 10 + (text[digits] - '0');
    }
    text.remove_prefix(digits);
    // With "7/", width 1 succeeds and width 2 fails for want of a digit.
    return digits >= width;
}

// The character that stands in the text for a format character that is not a field.
char Literal(char format, DateCulture culture) {
    if (format == '/') return culture.dateSeparator;
    return format == ':' ? culture.timeSeparator : format;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto kLongest = static_cast<double>(kMaxTicks);
    // Clamped before rounding, since the result of llround is unspecified for a value that does
    // not fit.
    return TimeSpan(std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // A day past the end of its month runs on, so 30 February 2023 becomes 2 March; Parse refuses
    // such dates before it comes here.
    const std::int64_t days = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    *this = FromTicks(kUnixEpochTicks + days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                      minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromSystemClock() {
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch());
    // The clock counts from 1970 in universal time, so the epoch is added first and the zone
    // applied last.
    return FromTicks(kUnixEpochTicks + sinceEpoch.count()).ToLocalTime();
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime date;
    date.ticks_ = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    return date;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format, DateCulture culture) {
    Fields f;
    while (!format.empty()) {
        if (int* field = f.Named(format.front())) {
            // TakeRun also shortens `format`, which moves the loop on past the field.
            if (!TakeNumber(text, TakeRun(format), *field)) return std::nullopt;
            continue;
        }
        if (!text.starts_with(Literal(format.front(), culture))) return std::nullopt;
        text.remove_prefix(1);
        format.remove_prefix(1);
    }
    // Leftover text is a failure, and the calendar check must precede the constructor, which makes
    // none.
    if (!text.empty() || !IsOnTheCalendar(f)) return std::nullopt;
    return DateTime(f.year, f.month, f.day, f.hour, f.minute, f.second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    return Parse(text, kIsoFormat);
}

std::string DateTime::ToString(std::string_view format, DateCulture culture) const {
    Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    while (!format.empty()) {
        if (const int* field = fields.Named(format.front())) {
            // The run's length is the least width, filled with zeros: March is "3" for "M" and
            // "03" for "MM". Longer numbers are not cut, so "yy" writes 2024 in full.
            text += fmt::format("{:0{}}", *field, TakeRun(format));
            continue;
        }
        text += Literal(format.front(), culture);
        format.remove_prefix(1);
    }
    return text;
}

std::string DateTime::ToIso() const {
    return ToString(kIsoFormat);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day()));
}

DateTime DateTime::ToUniversalTime() const {
    // Pretends that the local time is universal, so that gmtime_r splits it into fields without
    // shifting them.
    const std::time_t asIfUniversal = (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    std::tm parts{};
    gmtime_r(&asIfUniversal, &parts);
    // Lets mktime work out whether summer time applies on that date.
    parts.tm_isdst = -1;
    // mktime reads the same fields as local time. In a zone two hours ahead, 12:00 yields 10:00
    // universal, a difference of -7200 seconds. Only this difference is applied, because the
    // division above dropped the part of a second.
    return AddSeconds(static_cast<double>(std::mktime(&parts) - asIfUniversal));
}

DateTime DateTime::ToLocalTime() const {
    // Takes the ticks to be universal time, so calling this on a date that is already local shifts
    // it twice.
    const std::time_t instant = (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    std::tm parts{};
    localtime_r(&instant, &parts);
    // The offset is in seconds east of universal time, 7200 for two hours ahead, with summer time
    // included.
    return AddSeconds(static_cast<double>(parts.tm_gmtoff));
}

}  // namespace sf
