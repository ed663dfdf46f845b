#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brewlog/LogChartModel.h"
#include "brewlog/PixelColumns.h"
#include "brewlog/LogTable.h"
#include "brewlog/LogTime.h"
#include "platform/DateTime.h"

namespace maischtakt {
namespace {

// A log line every 5 s from 10:00:00 on 15 March 2021.
struct Line {
    int heater = 0;
    std::string measured = "60";
    std::string set = "63";
    int stirrer = 0;
};

std::string LogText(const std::vector<Line>& lines) {
    std::string text;
    const DateTime start = DateTime::FromCivil(2021, 3, 15, 10, 0, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DateTime when = start.PlusMilliseconds(static_cast<std::int64_t>(i) * 5000);
        text += when.FormatDate() + ";" + when.FormatTime() + ";" + std::to_string(lines[i].heater) + ";" +
                std::to_string(lines[i].stirrer) + ";0;0;" + lines[i].measured + ";" + lines[i].set + ";\r\n";
    }
    return text;
}

std::int64_t At(const char* time) { return ParseLogTime("15.03.2021", time).value(); }

class LogChartModelTest : public ::testing::Test {
protected:
    void Draw(const std::string& text) {
        table.Assign(text);
        model.Draw(table, 1, table.RowCount() - 1);
    }

    LogTable table;
    LogChartModel model;
};

TEST_F(LogChartModelTest, SixLinesDrawRowsOneToFourWithTheirOnTimes) {
    Draw(LogText({{0}, {0}, {1}, {1}, {0}, {0}}));
    const LogChart& heater = model.Strip(0);
    EXPECT_EQ(heater.from, At("10:00:05"));
    EXPECT_EQ(heater.to, At("10:00:20"));
    // Off from 5 s, on from 10 s to 20 s.
    const ChartSeries expected = {
        {At("10:00:05"), 0}, {At("10:00:10"), 0}, {At("10:00:10"), 1}, {At("10:00:20"), 1}, {At("10:00:20"), 0}};
    EXPECT_EQ(heater.series[0], expected);
    EXPECT_EQ(model.Totals().outputs[0], 10'000);
    EXPECT_EQ(model.Totals().whole, 15'000);
    EXPECT_EQ(model.Temperature().series[0].size(), 4u);
    EXPECT_EQ(model.Temperature().series[0].front().x, At("10:00:05"));
    EXPECT_EQ(model.Strip(LogChartModel::kStrips - 1).low, -0.05);
    EXPECT_EQ(model.Strip(LogChartModel::kStrips - 1).high, 1.05);
}

TEST_F(LogChartModelTest, TheFirstDrawnRowStartsFromTheStateOfRowZero) {
    Draw(LogText({{1}, {0}, {0}, {0}}));
    const ChartSeries expected = {{At("10:00:05"), 1}, {At("10:00:05"), 0}, {At("10:00:10"), 0}};
    EXPECT_EQ(model.Strip(0).series[0], expected);
    EXPECT_EQ(model.Totals().outputs[0], 0);
}

// A brew resumed after a power cut continues the same log: the time stamps
// jump, and the charts mark the stretch without lines. Pauses log every 5 s
// and a minute is still none.
TEST_F(LogChartModelTest, AStretchOfMoreThanAMinuteWithoutLinesIsAGap) {
    std::string text = LogText({{0}, {1}, {1}});
    text += "15.03.2021;10:01:10;1;0;0;0;60;63;\r\n" // 60 s after 10:00:10: no gap
            "15.03.2021;10:02:20;1;0;0;0;60;63;\r\n" // 70 s: the program was off
            "15.03.2021;10:02:25;1;0;0;0;60;63;\r\n"
            "15.03.2021;10:40:25;0;0;0;0;61;63;\r\n"
            "15.03.2021;10:40:30;0;0;0;0;61;63;\r\n";
    Draw(text);
    const std::vector<LogGap> expected = {{At("10:01:10"), At("10:02:20")}, {At("10:02:25"), At("10:40:25")}};
    EXPECT_EQ(model.Gaps(), expected);

    Draw(LogText({{0}, {1}, {1}, {0}}));
    EXPECT_TRUE(model.Gaps().empty());
}

// A power cut cut the line at 08:50:02; the brew was resumed at 09:04:58 in
// the same log with the heater on. The evaluation reads on to the end, and
// the quarter of an hour without the program is no time on.
TEST_F(LogChartModelTest, AResumedLogIsEvaluatedToItsEndWithoutCountingTheGapAsOn) {
    Draw("10.01.2026;08:49:50;1;1;0;0;60;63;\r\n"
         "10.01.2026;08:49:55;1;1;0;0;60.5;63;\r\n"
         "10.01.2026;08:50:00;1;1;0;0;61;63;\r\n"
         "10.01.2026;08:50:02;1;1;0;\r\n"
         "10.01.2026;09:04:58;1;0;0;0;58;63;\r\n"
         "10.01.2026;09:05:03;1;0;0;0;58.5;63;\r\n"
         "10.01.2026;09:05:08;1;0;0;0;59;63;\r\n");
    const auto at = [](const char* time) { return ParseLogTime("10.01.2026", time).value(); };
    EXPECT_EQ(model.Totals().outputs[0], 5'000 + 5'000);
    EXPECT_EQ(model.Totals().outputs[1], 5'000);
    EXPECT_EQ(model.Totals().whole, at("09:05:03") - at("08:49:55"));
    ASSERT_FALSE(model.Strip(3).series[0].empty());
    EXPECT_EQ(model.Strip(3).series[0].back().x, at("09:05:03"));
    EXPECT_EQ(model.Temperature().series[0].back(), (ChartPoint{at("09:05:03"), 58.5}));
    const std::vector<LogGap> gap = {{at("08:50:00"), at("09:04:58")}};
    EXPECT_EQ(model.Gaps(), gap);
}

// A log of two lines draws no row: its range is no time, not minus 5 s.
TEST_F(LogChartModelTest, FewerThanThreeLinesDrawNoPointsAndSpanNoTime) {
    for (const std::string& text : {LogText({{1}, {1}}), LogText({{1}}), std::string()}) {
        Draw(text);
        EXPECT_TRUE(model.Temperature().series[0].empty());
        EXPECT_TRUE(model.Temperature().series[1].empty());
        EXPECT_TRUE(model.Strip(0).series[0].empty());
        EXPECT_EQ(model.Totals().whole, 0);
    }
}

TEST(OnTimeTotalsText, DurationsShowTheirHoursPastADay) {
    const struct {
        std::int64_t ms;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},          {15'000, "00:00:15"},       {86'399'999, "23:59:59"},
        {86'400'000, "24:00:00"}, {604'785'000, "167:59:45"}, {-5'000, "-00:00:05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDuration(c.ms), c.text) << c.ms;
    }
    OnTimeTotals week;
    week.outputs = {3'600'000 * 100LL, 0, 0, 0};
    week.whole = 604'785'000;
    const std::string text = week.Text();
    EXPECT_NE(text.find("Heizung: \t\t100:00:00\r"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("Gesamt:     \t\t167:59:45")) << text;
}

TEST_F(LogChartModelTest, TheTemperatureAxisSpansBothSeriesWithTwoKelvinAround) {
    Draw(LogText({{0, "99"}, {0, "60", "70"}, {0, "63.5", "65"}, {0, "61", "66"}, {0, "10", "0"}}));
    EXPECT_EQ(model.Temperature().low, 58);
    EXPECT_EQ(model.Temperature().high, 72);
    // A narrower range later is computed afresh, never kept from before.
    Draw(LogText({{0}, {0, "64", "64"}, {0, "64", "64"}, {0}}));
    EXPECT_EQ(model.Temperature().low, 62);
    EXPECT_EQ(model.Temperature().high, 66);
}

// The estimated course goes on after the last drawn row: every chart's time
// axis reaches to its end, so the five still line up, and the temperature
// axis takes in its values; the on-times count the log alone.
TEST_F(LogChartModelTest, TheEstimatedCourseStretchesEveryChartToItsEnd) {
    const std::string text = LogText({{0, "50"}, {1, "51"}, {1, "52"}, {1, "53"}, {0, "54"}});
    const ChartSeries estimate = {{At("10:00:20"), 53}, {At("10:30:00"), 78}, {At("11:00:00"), 78}};
    table.Assign(text);
    model.Draw(table, 1, table.RowCount() - 1, estimate);
    EXPECT_EQ(model.Temperature().series[LogChartModel::kEstimateSeries], estimate);
    EXPECT_EQ(model.Temperature().from, At("10:00:05"));
    for (int output = 0; output < LogChartModel::kStrips; ++output) {
        EXPECT_EQ(model.Strip(output).to, At("11:00:00")) << output;
        EXPECT_EQ(model.Strip(output).from, At("10:00:05")) << output;
    }
    EXPECT_EQ(model.Temperature().to, At("11:00:00"));
    EXPECT_EQ(model.Temperature().high, 80);
    EXPECT_EQ(model.Temperature().low, 49);
    EXPECT_EQ(model.Totals().outputs[0], 10'000);
    EXPECT_EQ(model.Totals().whole, 10'000);

    // Without an estimate, and after no drawn row, none is drawn and the
    // axes end with the log.
    for (const auto& [rows, course] : {std::pair{text, ChartSeries{}}, std::pair{LogText({{0}, {0}}), estimate}}) {
        table.Assign(rows);
        model.Draw(table, 1, table.RowCount() - 1, course);
        EXPECT_TRUE(model.Temperature().series[LogChartModel::kEstimateSeries].empty());
        EXPECT_LT(model.Strip(0).to, At("10:01:00"));
    }
}

TEST_F(LogChartModelTest, ABadNumberStopsTheDrawingWhereItIs) {
    Draw(LogText({{1}, {1}, {1}, {1}, {1}, {1}}));
    const LogChart before = model.Strip(1);
    // Row 3's measured temperature cannot be read.
    Draw(LogText({{0, "60"}, {0, "61"}, {0, "62"}, {0, "6x"}, {0, "64"}, {0, "65"}}));
    EXPECT_EQ(model.Temperature().series[0].size(), 2u);
    EXPECT_TRUE(model.Temperature().series[1].empty());
    // The strips are not reached: they keep the earlier log.
    EXPECT_EQ(model.Strip(0).series[0].size(), 2u);
    EXPECT_EQ(model.Strip(1).series[0], before.series[0]);
    EXPECT_EQ(model.Totals().outputs[0], 15'000);
}

TEST_F(LogChartModelTest, ABadDateStopsInTheStripAndKeepsWhatWasSummed) {
    std::string text = LogText({{1, "60", "63", 1},
                                {1, "60", "63", 1},
                                {1, "60", "63", 1},
                                {1, "60", "63", 1},
                                {0, "60", "63", 1},
                                {0, "60", "63", 1}});
    Draw(text);
    EXPECT_EQ(model.Totals().outputs[1], 15'000);
    // A heater state of the fourth line that cannot be read.
    const std::size_t fourth = text.find("10:00:15;") + 9;
    text[fourth] = '?';
    Draw(text);
    EXPECT_EQ(model.Totals().outputs[0], 5'000);
    EXPECT_EQ(model.Strip(0).series[0].back().x, At("10:00:10"));
    EXPECT_EQ(model.Totals().outputs[1], 15'000); // not reached: the earlier sum
    // A date that is no date in the middle ends the temperature line there.
    text = LogText({{0}, {0}, {0}, {0}, {0}, {0}});
    text.replace(text.find("15.03.2021;10:00:10"), 10, "32.03.2021");
    Draw(text);
    EXPECT_EQ(model.Temperature().series[0].size(), 1u);
}

TEST_F(LogChartModelTest, AWeekOfRowsReducesToAFewPointsPerPixelWithExactOnTimes) {
    // Two heater pulses of 5 s every minute, the temperature rising and falling.
    std::vector<Line> lines;
    std::int64_t expectedOn = 0;
    constexpr int kRows = 120'960;
    for (int i = 0; i < kRows; ++i) {
        Line line;
        line.heater = (i % 12 == 3 || i % 12 == 7) ? 1 : 0;
        line.measured = std::to_string(60 + (i % 700) / 100.0);
        if (i >= 2 && i <= kRows - 2 && line.heater) {
            expectedOn += 5000;
        }
        lines.push_back(line);
    }
    model.SetPixelColumns(800);
    Draw(LogText(lines));
    EXPECT_EQ(model.Totals().outputs[0], expectedOn);
    EXPECT_EQ(model.Totals().whole, (kRows - 3) * 5000LL);
    EXPECT_LE(model.Temperature().series[0].size(), 4u * 800);
    EXPECT_LE(model.Strip(0).series[0].size(), 4u * 800 + 2);
    // Every pixel column shows the heater on at its highest.
    const auto on = std::count_if(model.Strip(0).series[0].begin(), model.Strip(0).series[0].end(),
                                  [](const ChartPoint& p) { return p.y == 1; });
    EXPECT_GE(on, 800);
    EXPECT_EQ(model.Temperature().low, 58);
    EXPECT_DOUBLE_EQ(model.Temperature().high, 68.99);
}

} // namespace
} // namespace maischtakt

namespace maischtakt {
namespace {

// Moments outside the shown range fall into the first or last column, also
// those of a clock that went back by years.
TEST(PixelColumnsTest, MomentsOutsideTheRangeFallIntoTheEdgeColumns) {
    const PixelColumns columns(1'000, 2'000, 100);
    EXPECT_EQ(columns.Of(1'000), 0);
    EXPECT_EQ(columns.Of(1'500), 50);
    EXPECT_EQ(columns.Of(1'999), 99);
    EXPECT_EQ(columns.Of(2'000), 99);
    EXPECT_EQ(columns.Of(-200'000'000'000), 0);
    EXPECT_EQ(columns.Of(200'000'000'000), 99);
}

} // namespace
} // namespace maischtakt
