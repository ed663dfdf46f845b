#include <gtest/gtest.h>

#include <cmath>

#include "brewlog/TemperatureGrid.h"

namespace maischtakt {
namespace {

// The lines lie on whole multiples of the step, all inside the axis range,
// and the step is the smallest of 1, 2, 5, 10, 20 ... K with room for them.
TEST(TemperatureGrid, LinesOnWholeMultiplesOfTheSmallestStepThatFits) {
    const struct {
        double low, high;
        int room;
        double first, step;
        int count;
    } cases[] = {
        {62, 66, 5, 62, 1, 5},     // Soll 64 with 2 K around: every kelvin
        {58.5, 66.5, 8, 59, 1, 8}, // halves at the ends get no line
        {58.5, 66.5, 7, 60, 2, 4}, {58, 72, 5, 60, 5, 3},      {57, 101, 5, 60, 10, 5}, // the sample brew on the page
        {57, 101, 9, 60, 5, 9},    {0, 100, 11, 0, 10, 11},                             // nothing drawn yet
        {0, 100, 5, 0, 50, 3},     {-7.5, 3.2, 12, -7, 1, 11},                          // below zero too
    };
    for (const auto& c : cases) {
        const TemperatureGrid grid = TemperatureGrid::For(c.low, c.high, c.room);
        EXPECT_EQ(grid.first, c.first) << c.low << ".." << c.high << " room " << c.room;
        EXPECT_EQ(grid.step, c.step) << c.low << ".." << c.high << " room " << c.room;
        EXPECT_EQ(grid.count, c.count) << c.low << ".." << c.high << " room " << c.room;
    }
}

// A hand-made log may hold any number: the grid still ends, with lines a
// double can tell apart.
TEST(TemperatureGrid, FarOffNumbersStillGetAGrid) {
    const TemperatureGrid far = TemperatureGrid::For(1e20, 1e20 + 4, 5);
    EXPECT_GT(far.first + far.step, far.first);
    EXPECT_LE(far.count, 5);
    const TemperatureGrid wide = TemperatureGrid::For(-1e300, 1e300, 5);
    EXPECT_LE(wide.count, 5);
    EXPECT_TRUE(std::isfinite(wide.step));
    EXPECT_EQ(TemperatureGrid::For(std::nan(""), 3, 5).count, 0);
}

} // namespace
} // namespace maischtakt
