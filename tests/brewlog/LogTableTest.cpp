#include <gtest/gtest.h>

#include "brewlog/LogTable.h"
#include "brewlog/LogTime.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace maischtakt {
namespace {

TEST(LogTable, CutsEachLineAtItsSemicolonsAndDropsTheRest) {
    LogTable table;
    table.Assign("15.03.2021;14:22:05;1;0;0;0;63.5;64;\r\n"
                 "1;2;3;4;5;6;7;8;9;10;\n"
                 "15.03.2021;14:2");
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.Cell(0, 0), "15.03.2021");
    EXPECT_EQ(table.Cell(6, 0), "63.5");
    EXPECT_EQ(table.Cell(7, 0), "64");
    // "9" and "10" lie past the eighth cell.
    EXPECT_EQ(table.Cell(7, 1), "8");
    EXPECT_EQ(table.Cell(8, 1), "");
    // The incomplete last line of a log being written; cells it did not reach are empty.
    EXPECT_EQ(table.Cell(0, 2), "15.03.2021");
    EXPECT_EQ(table.Cell(1, 2), "");
    EXPECT_EQ(table.Cell(0, 3), "");
}

// A line that ends before its eighth cell in the middle of a log was cut
// off by a crash or power cut; the resumed brew went on in the next line.
// It is no sample: no row. Line breaks of every kind end lines.
TEST(LogTable, LeavesOutALineCutOffInTheMiddle) {
    LogTable table;
    table.Assign("10.01.2026;08:50:00;1;1;0;0;60;63;\r\n"
                 "10.01.2026;08:50:02;1;1;0;\r\n"
                 "\r\n"
                 "10.01.2026;09:04:58;1;0;0;0;58;63;\r"
                 "a;b;c\n"
                 "10.01.2026;09:05:03;1;0;0;0;58.5;63;\r\n");
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.Cell(1, 0), "08:50:00");
    EXPECT_EQ(table.Cell(1, 1), "09:04:58");
    EXPECT_EQ(table.Number(6, 2), 58.5);
}

// What a drawing reads is read once, at the load: the moments and the
// numbers of cells 2..7, none where a cell cannot be read.
TEST(LogTable, ReadsTimesAndNumbersWhenLoaded) {
    LogTable table;
    EXPECT_FALSE(table.Time(0));
    EXPECT_FALSE(table.Number(6, 0));
    table.Assign("31.01.2026;23:59:55;1;0;0;2;63.25;64;\r\n"
                 "01.02.2026;00:00:00;x;0;0;0;;64;\r\n"
                 "01.02.2026;00:00");
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(*table.Time(1) - *table.Time(0), 5000);
    EXPECT_EQ(table.Time(0), ParseLogTime("31.01.2026", "23:59:55"));
    EXPECT_FALSE(table.Time(2));
    EXPECT_EQ(table.Number(2, 0), 1.0);
    EXPECT_EQ(table.Number(5, 0), 2.0);
    EXPECT_EQ(table.Number(6, 0), 63.25);
    EXPECT_EQ(table.Number(7, 1), 64.0);
    EXPECT_FALSE(table.Number(2, 1));
    EXPECT_FALSE(table.Number(6, 1));
    EXPECT_FALSE(table.Number(2, 2));
    // Outside the table, and the date and time cells, hold no number.
    EXPECT_FALSE(table.Number(6, 3));
    EXPECT_FALSE(table.Number(6, -1));
    EXPECT_FALSE(table.Number(1, 0));
    EXPECT_FALSE(table.Number(8, 0));
    EXPECT_FALSE(table.Time(-1));
    EXPECT_FALSE(table.Time(3));
    // A new text replaces what was read before.
    table.Assign("01.02.2026;00:00:05;0;0;0;0;70;72;\r\n");
    EXPECT_EQ(table.Number(6, 0), 70.0);
    EXPECT_FALSE(table.Number(6, 1));
}

TEST(LogTable, AFileThatCannotBeReadLeavesTheTableAsItWas) {
    TempDir dir;
    WriteBytes(dir.Path() / "a.log", "15.03.2021;14:22:05;1;0;0;0;63.5;64;\r\n");
    LogTable table;
    EXPECT_EQ(table.RowCount(), LogTable::kInitialRows);
    ASSERT_TRUE(table.Load(dir.Path() / "a.log").Ok());
    EXPECT_FALSE(table.Load(dir.Path() / "missing.log").Ok());
    EXPECT_FALSE(table.Load(dir.Path()).Ok());
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.Cell(6, 0), "63.5");
}

TEST(LogTime, DifferencesAreExactAcrossMidnightMonthAndYearEnds) {
    const auto at = [](const char* date, const char* time) { return ParseLogTime(date, time).value(); };
    EXPECT_EQ(at("15.03.2021", "00:00:02") - at("14.03.2021", "23:59:57"), 5000);
    EXPECT_EQ(at("01.03.2024", "00:00:00") - at("28.02.2024", "23:59:55"), 86'400'000 + 5000);
    EXPECT_EQ(at("01.01.2022", "00:00:01") - at("31.12.2021", "23:59:56"), 5000);
    EXPECT_EQ(at("1.3.2021", "7:05:00"), at("01.03.2021", "07:05:00"));
}

TEST(LogTime, NoTimeForWhatIsNoDateOrTime) {
    const struct {
        const char* date;
        const char* time;
    } bad[] = {{"31.02.2021", "10:00:00"}, {"15.13.2021", "10:00:00"}, {"15-03-2021", "10:00:00"},
               {"", "10:00:00"},           {"15.03.2021", "24:00:00"}, {"15.03.2021", "10:60:00"},
               {"15.03.2021", "10:00"},    {"15.03.2021", "10:00:0x"}, {"15.03.2021 ", "10:00:00"}};
    for (const auto& b : bad) {
        EXPECT_FALSE(ParseLogTime(b.date, b.time)) << b.date << " " << b.time;
    }
}

} // namespace
} // namespace maischtakt
