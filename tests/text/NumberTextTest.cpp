/*
 * Pins how numbers are read from text, compared, rounded and written. The parsers return nothing
 * for text they refuse, the comparisons treat values as decimals and ignore binary noise, and
 * rounding to 64-bit integers takes halves to the even neighbour and saturates at the ends of the
 * range.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "text/NumberText.h"

namespace maischtakt {
namespace {

// A leading space, a plus sign and leading zeros pass, a trailing space does not. Values outside
// 32 bits are refused, not clamped: 2147483647 is read, 2147483648 is not.
TEST(NumberText, ParseIntegerAcceptsPlainWholeNumbersOnly) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"63", 63},
        {"007", 7},
        {"-1", -1},
        {"+5", 5},
        {" 12", 12},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"63.5", std::nullopt},
        {"10.5", std::nullopt},
        {"12a", std::nullopt},
        {"abc", std::nullopt},
        {"12 ", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberText, ParseDecimalUsesThePointWhateverTheLocale) {
    EXPECT_EQ(ParseDecimal("1.5"), 1.5);
    EXPECT_EQ(ParseDecimal("-0.25"), -0.25);
    EXPECT_EQ(ParseDecimal("3"), 3.0);
    EXPECT_EQ(ParseDecimal(".5"), 0.5);
    EXPECT_EQ(ParseDecimal("1e2"), 100.0);
    // Both decimal parsers must refuse the same texts. A leading space, which ParseInteger
    // accepts, is among them, and so is a number too large for the type.
    for (const char* bad : {"", "1,5", "1.2.3", "abc", "1e", " 1", "nan", "inf", "1e99999"}) {
        EXPECT_FALSE(ParseDecimal(bad)) << bad;
        EXPECT_FALSE(ParseExtendedDecimal(bad)) << bad;
    }
}

TEST(NumberText, ReadingsAndSettingsCompareAsTheDecimalsTheyAre) {
    EXPECT_EQ(ParseExtendedDecimal("0.3"), 0.3L) << "the full extended precision";
    EXPECT_EQ(ParseExtendedDecimal("+62.7"), 62.7L);
    const auto reading = [](const char* text) { return ParseExtendedDecimal(text).value(); };
    // 60.1 + 0.3 and 60.4 differ in their last bits, not as decimals.
    const long double boundary = reading("60.1") + reading("0.3");
    // Were the sum and 60.4 the same value in memory, the four comparisons below would prove
    // nothing about the tolerance.
    ASSERT_NE(boundary, reading("60.4"));
    EXPECT_FALSE(DecimalGreater(reading("60.4"), boundary));
    EXPECT_FALSE(DecimalLess(reading("60.4"), boundary));
    EXPECT_FALSE(DecimalGreater(boundary, reading("60.4")));
    EXPECT_FALSE(DecimalLess(boundary, reading("60.4")));
    EXPECT_TRUE(DecimalGreater(reading("60.41"), boundary));
    EXPECT_TRUE(DecimalLess(reading("60.39"), boundary));
}

TEST(NumberText, RoundingSaturatesBeyondSixtyFourBits) {
    EXPECT_EQ(RoundToInteger(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(RoundToInteger(-1e300), std::numeric_limits<std::int64_t>::min());
    // This is 2^63, one more than the largest result, while its negative below is exactly the
    // smallest one and needs no clamping.
    EXPECT_EQ(RoundToInteger(9223372036854775808.0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(RoundToInteger(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    // 2^53 + 1 has no double of its own: the literal itself already becomes 9007199254740992.
    EXPECT_EQ(RoundToInteger(9007199254740993.0), 9007199254740992);
    EXPECT_EQ(RoundToInteger(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(NumberText, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundToInteger(2.5), 2);
    EXPECT_EQ(RoundToInteger(3.5), 4);
    EXPECT_EQ(RoundToInteger(-0.5), 0);
    EXPECT_EQ(RoundToInteger(1.5), 2);
    EXPECT_EQ(RoundToInteger(63.49), 63);
    EXPECT_EQ(FormatFixed(1.5, 4), "1.5000");
    EXPECT_EQ(FormatFixed(64.78, 1), "64.8");
}

// Every half, the doubles right beside it, and magnitudes where the spacing
// of the doubles reaches a half and then whole numbers.
TEST(NumberText, RoundsAsTheNearestEvenRoundingOfTheHardware) {
    std::vector<double> values;
    for (int quarter = -4000; quarter <= 4000; ++quarter) {
        const double v = quarter / 4.0;
        values.insert(values.end(), {v, std::nextafter(v, -1e9), std::nextafter(v, 1e9)});
    }
    // The largest value here, 2^63 - 1024, is the last double below 2^63, so the cast in the
    // comparison stays defined. 0.49999999999999994 is the last one below a half: adding 0.5 and
    // cutting off would wrongly give 1.
    for (const double big : {4503599627370495.5, 4503599627370497.0, 9007199254740991.0, 9007199254740993.0,
                             4611686018427387904.0, 9223372036854774784.0, 0.49999999999999994, 1e-300}) {
        values.insert(values.end(), {big, -big});
    }
    for (const double v : values) {
        // nearbyint follows the current rounding mode, which by default is nearest with halves to
        // even.
        EXPECT_EQ(RoundToInteger(v), static_cast<std::int64_t>(std::nearbyint(v))) << v;
    }
}

TEST(NumberText, RoundsHalvesToEvenWhateverTheRoundingMode) {
    const int previous = std::fegetround();
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        // EXPECT and not ASSERT in this loop: leaving the test early would skip the restore below
        // and hand the changed mode to later tests.
        EXPECT_EQ(RoundToInteger(2.5), 2);
        EXPECT_EQ(RoundToInteger(-2.5), -2);
        EXPECT_EQ(RoundToInteger(3.5), 4);
        EXPECT_EQ(RoundToInteger(2.4), 2);
        EXPECT_EQ(RoundToInteger(-2.6), -3);
    }
    std::fesetround(previous);
}

} // namespace
} // namespace maischtakt
