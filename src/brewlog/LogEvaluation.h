#pragma once

#include <filesystem>
#include <optional>

#include "brewlog/LogChartModel.h"
#include "brewlog/LogRange.h"
#include "brewlog/LogTable.h"

namespace maischtakt {

class Dialogs;
class EstimatedCourse;
class InstallDir;
class LiveLog;
class SettingsModel;
class Timer;
class LogPageDisplay;

// The page "Log Auswertung": which log is shown, the drawn range with its
// zoom and scroll buttons, the live view of the log being written with the
// estimated course of the rest of the brew after it, and the on-times
// notice.
class LogEvaluation {
public:
    struct Context {
        LogPageDisplay& display;
        const LiveLog& liveLog;
        const EstimatedCourse& estimate;
        const SettingsModel& settings;
        Dialogs& dialogs;
        const InstallDir& installDir;
        Timer& logUpdateTick;
    };

    // The on-times notice sits this far right of and below the window's corner.
    static constexpr int kOnTimesLeft = 300;
    static constexpr int kOnTimesTop = 180;
    // A table with fewer rows counts as nothing loaded yet.
    static constexpr int kLoadedRows = 10;

    explicit LogEvaluation(Context context) : ctx_(context) {}

    // Which range moves the page offers before any log is drawn.
    void Initialise() { ShowButtons(); }

    // The tab change, "Aktualisieren" and each AutoUpdate tick: the live log
    // through its copy log/temp.log while a logging process runs, else the
    // table loaded last (the sample log while none was), always in full.
    void RefreshLogView();
    // "  Log laden  ".
    void LoadLog();
    // "AutoUpdate Ein" / "AutoUpdate Aus".
    void ToggleAutoUpdate();
    void ZoomIn();
    void ZoomOut();
    void ScrollRight();
    void ScrollLeft();
    // The on-times of the drawn range in a notice.
    void ShowOnTimes();
    // "Grafik speichern": the PNG file the brewer chooses for the charts; the
    // window writes the picture and reports a failure back.
    std::optional<std::filesystem::path> ChooseChartImageFile();
    void ReportChartImageFailure(const std::filesystem::path& file);

    // The charts' plot width in pixels; a change draws the range again, at
    // the new width.
    void SetPixelColumns(int columns);

    const LogChartModel& Charts() const { return charts_; }
    const LogTable& Table() const { return table_; }
    const LogRange& Range() const { return range_; }

private:
    bool LiveLogShown() const;
    // The estimated course while the whole live log is in view: a zoomed
    // range looks at the past.
    ChartSeries CourseInView() const;
    void LoadLiveCopy();
    void DrawAll();
    // After a zoom or scroll step: draws when the range moved.
    void AfterMove(bool moved);
    void DrawLogCharts();
    void ShowButtons();

    Context ctx_;
    LogTable table_;
    LogRange range_;
    LogChartModel charts_;
    // The table holds the copy of the live log, not a file the brewer chose.
    bool liveCopyLoaded_ = false;
};

} // namespace maischtakt
