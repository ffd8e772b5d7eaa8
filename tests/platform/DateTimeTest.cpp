/*
 * Checks `DateTime` as text, in arithmetic and across time zones, with fixed dates so that the
 * results do not depend on the day of the run.
 */
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include "support/TimeZone.h"

namespace sf {
namespace {

TEST(DateTimeTest, StoredTextHasNoLeadingZerosInTheDayAndReadsBack) {
    // The month comes first, so this is 5 March; the parts of the time keep two digits.
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 4, 9).ToString(), "3/5/2024 07:04:09");
    EXPECT_EQ(DateTime::Parse("12/31/2024 23:11:00"), DateTime(2024, 12, 31, 23, 11));
    EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());
    EXPECT_EQ(DateTime::ParseIso("2026-03-05T10:00:00"), DateTime(2026, 3, 5, 10));
}

TEST(DateTimeTest, TheCultureGivesTheSeparators) {
    constexpr DateCulture kDotted{.dateSeparator = '.', .timeSeparator = '.'};
    const DateTime date(2024, 3, 5, 7, 4, 9);
    EXPECT_EQ(date.ToString(DateTime::kStoredFormat, kDotted), "3.5.2024 07.04.09");
    EXPECT_EQ(DateTime::Parse("3.5.2024 07.04.09", DateTime::kStoredFormat, kDotted), date);
    // The culture's separators replace the standard ones and are not accepted beside them.
    EXPECT_FALSE(DateTime::Parse("3/5/2024 07:04:09", DateTime::kStoredFormat, kDotted));
    EXPECT_EQ(date.ToIso(), "2024-03-05T07:04:09");
}

TEST(DateTimeTest, OnlyTheExactFormOfARealDateParses) {
    // Most texts break a single rule, such as the one-digit hour, the trailing space, or 29
    // February in a year that is no leap year.
    for (const char* text :
         {"", "3/5/2024", "3/5/24 07:04:09", "3/5/2024 7:04:09", "3/5/2024 07:04:09 ", "13/5/2024 07:04:09",
          "2/29/2023 07:04:09", "3/5/2024 24:00:00", "3/5/0000 07:04:09", "3.5.2024 07:04:09", "-3/5/2024 07:04:09"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, ArithmeticFollowsTheCalendarAndStopsAtItsEnds) {
    // 2024 is a leap year: one hour reaches 29 February, and the other 25 lead to 1 March at
    // 01:00.
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(26), DateTime(2024, 3, 1, 1));
    EXPECT_EQ(DateTime(2025, 1, 1, 0, 0, 5).AddDays(-1).Date(), DateTime(2024, 12, 31));
    const TimeSpan left = DateTime(2026, 3, 6, 12, 5, 7) - DateTime(2026, 3, 5, 10);
    EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes(), left.Seconds()), std::tuple(1, 2, 5, 7));
    // A default `DateTime` is the earliest one, so going back stays there; a huge step forward
    // stops at the last second of 9999.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime(9999, 1, 1).AddDays(1e300).ToString(), "12/31/9999 23:59:59");
}

TEST(DateTimeTest, UniversalTimeFollowsSummerTime) {
    // `zone` sets the local time used below: one hour ahead of universal time in January, two in
    // July.
    const TimeZone zone(TimeZone::kCentralEurope);
    EXPECT_EQ(DateTime(2024, 1, 1, 12).ToUniversalTime(), DateTime(2024, 1, 1, 11));
    EXPECT_EQ(DateTime(2024, 7, 1, 12).ToUniversalTime(), DateTime(2024, 7, 1, 10));
    EXPECT_EQ(DateTime(2024, 7, 1, 23).ToLocalTime(), DateTime(2024, 7, 2, 1));
}

}  // namespace
}  // namespace sf
