/*
 * Compares the text FormatGeneral makes of a table of extended-precision values, from plain
 * numbers to exponents.
 */
#include <gtest/gtest.h>

#include "text/GeneralNumber.h"

namespace maischtakt {
namespace {

TEST(GeneralNumber, WritesTheShortestFormUpToFifteenDigits) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {63.0L, "63"},
        {63.25L, "63.25"},
        {63.4375L, "63.4375"},
        {-5.5L, "-5.5"},
        {0, "0"},
        {100, "100"},
        {0.1L, "0.1"},
        // Binary noise beyond the fifteenth digit is rounded away.
        {60.1L + 0.3L, "60.4"},
        {1.0L / 3.0L, "0.333333333333333"},
        {0.00001L, "0.00001"},
        {0.000001L, "1E-6"},
        {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},
        {1.5e20L, "1.5E20"},
    };
    // The table holds both edges of the plain form: 0.00001 stays plain while 0.000001 becomes
    // 1E-6, and fifteen digits stay plain while 1e15, with sixteen, becomes 1E15.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value), c.text) << static_cast<double>(c.value);
    }
}

} // namespace
} // namespace maischtakt
