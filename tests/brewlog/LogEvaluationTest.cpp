/*
 * Drives the log evaluation page through the whole form: the tests write log files or run a
 * scripted brew, click controls, then check the table, the shown range, the charts and the
 * dialogs. Answers to dialogs are queued before the click that needs them. The live log gains a
 * line every 5 s, so 60 s of brewing give 12 rows. A full view ranges from row 1 to End, the row
 * count less one, and the last row drawn is End less one.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/BrewFixture.h"
#include "support/FileBytes.h"
#include "support/KnownKettle.h"

namespace maischtakt {
namespace {

// n log lines 5 s apart from 10:00:00, the heater on in the third and fourth.
std::string SampleLog(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "15.03.2021;10:%02d:%02d;%d;0;0;0;6%d;63;\r\n", i * 5 / 60, i * 5 % 60,
                      i == 2 || i == 3 ? 1 : 0, i % 10);
        text += line;
    }
    return text;
}

// Reaches the log page through the fixture's form; the log folder lies inside the fixture's own
// directory, so each file a test needs there has to be written first.
class LogEvaluationTest : public test::BrewFixture {
protected:
    LogEvaluation& Logs() { return form.Logs(); }
    std::filesystem::path LogDir() const { return dir.Path() / "log"; }
    bool Enabled(ControlId id) { return Control(id).enabled; }
};

// Before any log is shown, zooming in and scrolling are enabled, while zooming out is not.
TEST_F(LogEvaluationTest, ThePageStartsWithItsCaptionsHintsAndButtons) {
    EXPECT_EQ(Control(ControlId::LoadLogButton).text, "  Log laden  ");
    EXPECT_EQ(Control(ControlId::ZoomOutButton).hint, "Grafik auf einen Bereich von eine Stunde zoomen.");
    EXPECT_EQ(Control(ControlId::ZoomInButton).text, "Zoom in");
    EXPECT_EQ(Control(ControlId::AutoUpdateButton).hint, "Grafik während des Brauprozesses zyklisch aktuallisieren.");
    EXPECT_FALSE(Enabled(ControlId::RefreshLogButton));
    EXPECT_FALSE(Enabled(ControlId::AutoUpdateButton));
    EXPECT_FALSE(Enabled(ControlId::ZoomOutButton));
    EXPECT_TRUE(Enabled(ControlId::ZoomInButton));
    EXPECT_TRUE(Enabled(ControlId::LogScrollRightButton));
    EXPECT_TRUE(Enabled(ControlId::LogScrollLeftButton));
}

TEST_F(LogEvaluationTest, TheFirstRefreshShowsTheSampleLogAndALoadedLogStays) {
    // No file choice is queued here: the refresh has to find the sample log by its name.
    WriteBytes(LogDir() / "Test-Log.log", SampleLog(6));
    Logs().RefreshLogView();
    EXPECT_EQ(Logs().Table().RowCount(), 6);
    EXPECT_EQ(Logs().Range().Start(), 1);
    EXPECT_EQ(Logs().Range().End(), 5);
    // The heater is on in rows 2 and 3, so from 10:00:10 until row 4 at 10:00:20: 10 s.
    EXPECT_EQ(Logs().Charts().Totals().outputs[0], 10'000);

    WriteBytes(LogDir() / "brew.log", SampleLog(40));
    dialogs.openChoices.push_back(LogDir() / "brew.log");
    Click(ControlId::LoadLogButton);
    // An ASSERT, because the next lines index element 0, which an empty list does not have.
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].filter, "Log-Datei|*.log|Alle Dateien|*.*");
    EXPECT_EQ(dialogs.openRequests[0].initialFolder, LogDir());
    EXPECT_EQ(dialogs.openRequests[0].proposedName, "");
    EXPECT_FALSE(Enabled(ControlId::LogScrollRightButton));
    EXPECT_FALSE(Enabled(ControlId::LogScrollLeftButton));
    EXPECT_EQ(Logs().Range().End(), 39);
    // A tab change redraws the loaded log in full; it has 10 rows or more.
    Click(ControlId::ZoomInButton);
    Logs().RefreshLogView();
    EXPECT_EQ(Logs().Table().RowCount(), 40);
    EXPECT_EQ(Logs().Range().Start(), 1);
    EXPECT_EQ(Logs().Range().End(), 39);
    // The refresh leaves the buttons as the zoom set them.
    EXPECT_TRUE(Enabled(ControlId::ZoomOutButton));
}

TEST_F(LogEvaluationTest, ACancelledOrUnreadableChoiceRedrawsTheTableItHad) {
    WriteBytes(LogDir() / "brew.log", SampleLog(30));
    dialogs.openChoices.push_back(LogDir() / "brew.log");
    Click(ControlId::LoadLogButton);
    Click(ControlId::ZoomInButton);
    // Makes sure the zoom really moved the start; otherwise the start of 1 expected below would
    // prove nothing.
    ASSERT_NE(Logs().Range().Start(), 1);
    // The empty choice stands for a cancelled dialog. The second choice names a file that was
    // never written, so it cannot be read. The table is checked after both.
    dialogs.openChoices.push_back(std::nullopt);
    Click(ControlId::LoadLogButton);
    dialogs.openChoices.push_back(LogDir() / "missing.log");
    Click(ControlId::LoadLogButton);
    EXPECT_EQ(Logs().Table().RowCount(), 30);
    EXPECT_EQ(Logs().Range().Start(), 1);
    EXPECT_EQ(Logs().Range().End(), 29);
}

TEST_F(LogEvaluationTest, TheOnTimesNoticeListsTheDurationsAtItsOwnPlace) {
    WriteBytes(LogDir() / "Test-Log.log", SampleLog(6));
    Logs().RefreshLogView();
    Click(ControlId::OnTimesButton);
    ASSERT_EQ(dialogs.notices.size(), 1u);
    // Rows 1 to 4 are drawn, 10:00:05 to 10:00:20, hence a total of 15 s. The other outputs are 0
    // in every sample line.
    EXPECT_EQ(dialogs.notices[0], "Einschaltzeiten (hh:mm:ss):\r\rHeizung: \t\t00:00:10\rRührwerk: \t\t00:00:00\r"
                                  "Kühlung: \t\t00:00:00\rAlarm:      \t\t00:00:00\r\rGesamt:     \t\t00:00:15");
    ASSERT_EQ(dialogs.noticePlaces.size(), 1u);
    EXPECT_EQ(dialogs.noticePlaces[0], (ScriptedDialogs::Place{300, 180}));
}

TEST_F(LogEvaluationTest, TheLiveLogIsReadThroughItsCopyAndAutoUpdateFollowsIt) {
    ScriptTheTemperature();
    SetRests({test::MakeRest("Rast", 63, 60, "Heizrast")});
    SetTemperature(40);
    Start();
    // 60 s at one line per 5 s make the 12 rows expected below, with the range ending at 11.
    RunSeconds(60);
    ASSERT_TRUE(Enabled(ControlId::RefreshLogButton));
    Click(ControlId::RefreshLogButton);
    EXPECT_EQ(Logs().Table().RowCount(), 12);
    EXPECT_TRUE(std::filesystem::exists(LogDir() / "temp.log"));
    EXPECT_EQ(Logs().Range().End(), 11);

    Click(ControlId::AutoUpdateButton);
    // The caption names what the next click does, so "Aus" means that the update is now running.
    EXPECT_EQ(Control(ControlId::AutoUpdateButton).text, "AutoUpdate Aus");
    // One second short of the 30 s interval, nothing may have been read; the next second brings
    // the table to 90 s of log, 18 rows.
    RunSeconds(29);
    EXPECT_EQ(Logs().Table().RowCount(), 12);
    RunSeconds(1);
    EXPECT_EQ(Logs().Table().RowCount(), 18);
    // A zoom is undone by the next update: it always shows the whole log.
    RunSeconds(60);
    // 150 s have been logged by now. The update 30 s later reads 180 s, 36 rows, and sets the
    // range back to 1 to 35.
    Click(ControlId::ZoomInButton);
    ASSERT_GT(Logs().Range().Start(), 1);
    RunSeconds(30);
    EXPECT_EQ(Logs().Table().RowCount(), 36);
    EXPECT_EQ(Logs().Range().Start(), 1);
    EXPECT_EQ(Logs().Range().End(), 35);

    // The live log is never read once the process is paused.
    Click(ControlId::PauseButton);
    RunSeconds(30);
    EXPECT_EQ(Logs().Table().RowCount(), 36);
    dialogs.answers.push_back(DialogAnswer::Yes);
    Click(ControlId::StopButton);
    // Stopping the brew also switches the update off, as the caption shows; the minute that
    // follows must leave the table alone.
    EXPECT_EQ(Control(ControlId::AutoUpdateButton).text, "AutoUpdate Ein");
    RunSeconds(60);
    EXPECT_EQ(Logs().Table().RowCount(), 36);
}

// While a logging brew runs, the whole live log is drawn with the estimated
// course after it; a zoomed range, a log the brewer chose and a paused brew
// show the log alone.
TEST_F(LogEvaluationTest, TheLiveLogInFullViewShowsTheEstimatedCourseAfterIt) {
    // Returns a copy of the series as it is at the moment of the call, so it is asked again after
    // every click.
    const auto course = [this] { return Logs().Charts().Temperature().series[LogChartModel::kEstimateSeries]; };
    // The course needs a kettle whose behaviour is known; without one the checks below would have
    // nothing to look at.
    ASSERT_TRUE(test::GiveKnownKettle(form, dir.Path()));
    ScriptTheTemperature();
    SetRests({test::MakeRest("Einmaischen", 45, 10, "Heizrast"), test::MakeRest("Rast", 63, 30, "Heizrast")});
    SetTemperature(40);
    Start();
    // Rows enough for a zoom.
    RunSeconds(180);
    Click(ControlId::RefreshLogButton);
    ASSERT_FALSE(course().empty());
    const LogChart& chart = Logs().Charts().Temperature();
    const std::int64_t lastDrawn = Logs().Table().Time(Logs().Range().End() - 1).value();
    // The course may begin anywhere between the last drawn row and the present moment, but neither
    // earlier nor later.
    EXPECT_GE(course().front().x, lastDrawn);
    EXPECT_LE(course().front().x, clock.Now().Milliseconds());
    EXPECT_EQ(chart.to, course().back().x);
    // The second rest is set to 63, so the axis must reach at least that plus the margin.
    EXPECT_GE(chart.high, 63 + LogChartModel::kTemperatureMargin);

    Click(ControlId::ZoomInButton);
    EXPECT_TRUE(course().empty());
    Click(ControlId::ZoomOutButton);
    EXPECT_FALSE(course().empty());

    WriteBytes(LogDir() / "brew.log", SampleLog(40));
    dialogs.openChoices.push_back(LogDir() / "brew.log");
    Click(ControlId::LoadLogButton);
    EXPECT_TRUE(course().empty());

    // Refreshing returns from the chosen file to the live log, and the course comes back with it.
    Click(ControlId::RefreshLogButton);
    EXPECT_FALSE(course().empty());
    Click(ControlId::PauseButton);
    Click(ControlId::RefreshLogButton);
    EXPECT_TRUE(course().empty());
}

// Unlike the test before, this one never calls GiveKnownKettle, and the brew gets no course.
TEST_F(LogEvaluationTest, WithoutAnEstimateTheLiveLogIsDrawnAlone) {
    ScriptTheTemperature();
    SetRests({test::MakeRest("Rast", 63, 60, "Heizrast")});
    SetTemperature(40);
    Start();
    RunSeconds(60);
    Click(ControlId::RefreshLogButton);
    // Three rows are the least that draw one: End is then 2 and the last drawn row is 1.
    ASSERT_GT(Logs().Table().RowCount(), 2);
    EXPECT_TRUE(Logs().Charts().Temperature().series[LogChartModel::kEstimateSeries].empty());
    // With no course to stretch it, the time axis ends at the last drawn row.
    EXPECT_EQ(Logs().Charts().Temperature().to, Logs().Table().Time(Logs().Range().End() - 1).value());
}

TEST_F(LogEvaluationTest, AutoUpdateSwitchesItsTimerAndNamesTheNextAction) {
    ScriptTheTemperature();
    Start();
    Click(ControlId::AutoUpdateButton);
    // The second click takes back the first. 60 s cover two intervals, so a timer still running
    // would have loaded the log and changed the initial row count.
    Click(ControlId::AutoUpdateButton);
    EXPECT_EQ(Control(ControlId::AutoUpdateButton).text, "AutoUpdate Ein");
    RunSeconds(60);
    EXPECT_EQ(Logs().Table().RowCount(), LogTable::kInitialRows);
}

TEST_F(LogEvaluationTest, ChartImagesGoWhereTheBrewerChooses) {
    dialogs.saveChoices.push_back(dir.Path() / "chart.png");
    EXPECT_EQ(Logs().ChooseChartImageFile(), dir.Path() / "chart.png");
    EXPECT_EQ(dialogs.saveRequests.at(0).filter, "PNG-Bild|*.png|Alle Dateien|*.*");
    // Called directly, without an attempt to write an image; the notice has to carry the full
    // path.
    Logs().ReportChartImageFailure(dir.Path() / "chart.png");
    EXPECT_EQ(dialogs.notices.at(0),
              "Die Grafik konnte nicht gespeichert werden: " + (dir.Path() / "chart.png").string());
}

} // namespace
} // namespace maischtakt
