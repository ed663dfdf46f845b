/*
 * Checks how DateTime formats civil times and combines or shifts them across midnight, the turn of
 * the year and 1970.
 */
#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace maischtakt {
namespace {

TEST(DateTime, FormatsAsTheProgramWritesDatesAndTimes) {
    const DateTime t = DateTime::FromCivil(2026, 3, 4, 7, 5, 9, 640);
    EXPECT_EQ(t.FormatDateTime(), "04.03.2026 07:05:09");
    EXPECT_EQ(t.FormatCompact(), "04032026070509");
    EXPECT_EQ(t.Millisecond(), 640);
}

TEST(DateTime, DatePartAndTimeOfDayCombine) {
    const DateTime evening = DateTime::FromCivil(2026, 12, 31, 22, 0, 0);
    const DateTime morning = DateTime::FromCivil(2027, 1, 1, 6, 30, 0);
    // The date stays that of the object, the time of day comes from the argument.
    EXPECT_EQ(morning.WithTimeOf(evening), DateTime::FromCivil(2027, 1, 1, 22, 0, 0));
    // Eight hours after 22:00 on New Year's Eve.
    EXPECT_EQ(evening.PlusMilliseconds(8 * 3'600'000).FormatDateTime(), "01.01.2027 06:00:00");
    EXPECT_EQ(DateTime::FromCivil(1969, 12, 31, 23, 0, 0).FormatDateTime(), "31.12.1969 23:00:00");
}

} // namespace
} // namespace maischtakt
