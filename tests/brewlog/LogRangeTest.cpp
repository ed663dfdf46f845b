/*
 * Checks the arithmetic by which a visible span of log rows is zoomed and scrolled, together with
 * the button switches that follow from it. A test sets a range, moves it, then compares Start, End
 * and Enabled. In the traces S and E are the two ends, W is E - S, h is half of W and R rounds to
 * a whole number. The row count is passed to each scroll and zoom-out, because Show takes only the
 * two ends.
 */
#include <gtest/gtest.h>

#include "brewlog/LogRange.h"

namespace maischtakt {
namespace {

// A range reaches from 1 to kRows - 1 at most, so 99 is the highest End expected below.
constexpr int kRows = 100;

LogRange Range(int start, int end) {
    LogRange range;
    range.Show(start, end);
    return range;
}

TEST(LogRange, ZoomInTakesAQuarterOffEachEndDownToTwentyRows) {
    LogRange range;
    range.ShowAll(23); // S = 1, E = 22, W = 21
    range.DisableScrolling();
    ASSERT_TRUE(range.ZoomIn());
    // q = R(5.25) = 5
    EXPECT_EQ(range.Start(), 6);
    EXPECT_EQ(range.End(), 17);
    EXPECT_FALSE(range.Enabled().zoomIn);
    EXPECT_TRUE(range.Enabled().zoomOut);
    EXPECT_TRUE(range.Enabled().scrollLeft);
    EXPECT_TRUE(range.Enabled().scrollRight);

    // With W at exactly 20 ZoomIn refuses: it returns false and leaves both the ends and the
    // disabled switches as they were.
    LogRange narrow;
    narrow.ShowAll(22); // W = 20
    narrow.DisableScrolling();
    EXPECT_FALSE(narrow.ZoomIn());
    EXPECT_EQ(narrow.Start(), 1);
    EXPECT_EQ(narrow.End(), 21);
    EXPECT_FALSE(narrow.Enabled().scrollLeft);
    EXPECT_FALSE(narrow.Enabled().zoomOut);
}

TEST(LogRange, ScrollingMovesByHalfTheWidthRoundedToEven) {
    const struct {
        int start, end;
        int leftStart, leftEnd;
        int rightStart, rightEnd;
    } cases[] = {
        // W = 5: R(2.5) = 2
        {40, 45, 38, 43, 42, 47},
        // W = 7: R(3.5) = 4
        {40, 47, 36, 43, 44, 51},
    };
    // Both widths are needed to pin the rounding: cutting off would move W = 7 by 3, and rounding
    // halves up would move W = 5 by 3.
    for (const auto& c : cases) {
        LogRange left = Range(c.start, c.end);
        ASSERT_TRUE(left.ScrollLeft(kRows));
        EXPECT_EQ(left.Start(), c.leftStart);
        EXPECT_EQ(left.End(), c.leftEnd);
        EXPECT_TRUE(left.Enabled().scrollLeft);
        EXPECT_TRUE(left.Enabled().scrollRight);
        LogRange right = Range(c.start, c.end);
        ASSERT_TRUE(right.ScrollRight(kRows));
        EXPECT_EQ(right.Start(), c.rightStart);
        EXPECT_EQ(right.End(), c.rightEnd);
    }
}

TEST(LogRange, ScrollingStopsAtTheEndsKeepingTheWidth) {
    // h = 5 gives -2..8, which is shifted by 3 to 1..11. On the right, 85..95 becomes 90..100 and
    // is shifted back by 1 to 89..99. Cutting only the end that ran over would narrow the view.
    LogRange left = Range(3, 13);
    left.ScrollLeft(kRows);
    EXPECT_EQ(left.Start(), 1);
    EXPECT_EQ(left.End(), 11);
    EXPECT_FALSE(left.Enabled().scrollLeft);
    EXPECT_TRUE(left.Enabled().scrollRight);

    LogRange right = Range(85, 95);
    right.ScrollRight(kRows);
    EXPECT_EQ(right.Start(), 89);
    EXPECT_EQ(right.End(), 99);
    EXPECT_FALSE(right.Enabled().scrollRight);
    EXPECT_TRUE(right.Enabled().scrollLeft);
}

TEST(LogRange, ZoomOutAtTheStartWidensByTheExcess) {
    LogRange range = Range(3, 23);
    ASSERT_TRUE(range.ZoomOut(kRows));
    // h = 10, S = -7, E = 33, then E = 33 - (-7) = 40, S = 1.
    EXPECT_EQ(range.Start(), 1);
    EXPECT_EQ(range.End(), 40);
    EXPECT_TRUE(range.Enabled().zoomIn);
    EXPECT_TRUE(range.Enabled().scrollRight);
    EXPECT_FALSE(range.Enabled().scrollLeft);
}

TEST(LogRange, ZoomOutToTheWholeLogAndNoFurther) {
    LogRange range = Range(60, 98);
    ASSERT_TRUE(range.ZoomOut(kRows));
    // h = 19: S = 41, E = 117 -> S = 41 - 18 = 23, E = 99.
    EXPECT_EQ(range.Start(), 23);
    EXPECT_EQ(range.End(), 99);
    EXPECT_FALSE(range.Enabled().scrollRight);
    EXPECT_TRUE(range.Enabled().scrollLeft);
    // Now W = 76 and h = 38: S = -15 and E = 137 overrun both ends, so the range becomes 1..99 and
    // a further zoom has nothing to add.
    ASSERT_TRUE(range.ZoomOut(kRows));
    EXPECT_EQ(range.Start(), 1);
    EXPECT_EQ(range.End(), 99);
    EXPECT_FALSE(range.Enabled().zoomOut);
    EXPECT_FALSE(range.Enabled().scrollLeft);
    EXPECT_FALSE(range.Enabled().scrollRight);
    EXPECT_FALSE(range.ZoomOut(kRows));
}

} // namespace
} // namespace maischtakt
