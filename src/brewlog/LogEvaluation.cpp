#include "brewlog/LogEvaluation.h"

#include <system_error>

#include "brewlog/EstimatedCourse.h"
#include "brewlog/LiveLog.h"
#include "brewlog/LogPageDisplay.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"
#include "settings/InstallDir.h"
#include "settings/SettingsModel.h"

namespace maischtakt {

void LogEvaluation::ShowButtons() { ctx_.display.ShowRangeMoves(range_.Enabled()); }

bool LogEvaluation::LiveLogShown() const {
    return ctx_.liveLog.Running() && ctx_.settings.Checked(Setting::WriteBrewLog);
}

// The writer holds the live log open, so the view reads a copy. The copy
// never overwrites: the old one goes first, and when copying fails the load
// of the missing copy fails and the table stays as it was.
void LogEvaluation::LoadLiveCopy() {
    const std::filesystem::path copy = ctx_.installDir.Below("log/temp.log");
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    std::filesystem::copy_file(ctx_.liveLog.FileName(), copy, std::filesystem::copy_options::none, ignored);
    liveCopyLoaded_ = static_cast<bool>(table_.Load(copy));
}

ChartSeries LogEvaluation::CourseInView() const {
    const bool wholeLog = range_.Start() == 1 && range_.End() == table_.RowCount() - 1;
    return liveCopyLoaded_ && wholeLog && LiveLogShown() ? ctx_.estimate.Course() : ChartSeries{};
}

void LogEvaluation::RefreshLogView() {
    if (LiveLogShown()) {
        LoadLiveCopy();
        if (table_.RowCount() >= 2) {
            DrawAll();
        }
        return;
    }
    if (table_.RowCount() < kLoadedRows) {
        // Without the sample log the charts stay empty.
        if (table_.Load(ctx_.installDir.Below("log/Test-Log.log"))) {
            liveCopyLoaded_ = false;
        }
    }
    DrawAll();
}

void LogEvaluation::LoadLog() {
    range_.DisableScrolling();
    ShowButtons();
    const auto chosen =
        ctx_.dialogs.ChooseOpenFile({ctx_.installDir.Below("log"), "", "Log-Datei|*.log|Alle Dateien|*.*", "log"});
    if (chosen && table_.Load(*chosen)) {
        liveCopyLoaded_ = false;
    }
    DrawAll();
}

void LogEvaluation::ToggleAutoUpdate() {
    // The live view follows the log for as long as its timer runs.
    const bool switchOn = !ctx_.logUpdateTick.Enabled();
    ctx_.display.ShowAutoUpdate(switchOn);
    ctx_.logUpdateTick.SetEnabled(switchOn);
}

void LogEvaluation::AfterMove(bool moved) {
    if (moved) {
        DrawLogCharts();
    }
    ShowButtons();
}

void LogEvaluation::ZoomIn() { AfterMove(range_.ZoomIn()); }

void LogEvaluation::ZoomOut() { AfterMove(range_.ZoomOut(table_.RowCount())); }

void LogEvaluation::ScrollRight() { AfterMove(range_.ScrollRight(table_.RowCount())); }

void LogEvaluation::ScrollLeft() { AfterMove(range_.ScrollLeft(table_.RowCount())); }

void LogEvaluation::ShowOnTimes() { ctx_.dialogs.ShowNoticeAt(charts_.Totals().Text(), kOnTimesLeft, kOnTimesTop); }

std::optional<std::filesystem::path> LogEvaluation::ChooseChartImageFile() {
    return ctx_.dialogs.ChooseSaveFile(
        {ctx_.installDir.Below("log"), "Log-Grafik.png", "PNG-Bild|*.png|Alle Dateien|*.*", "png"});
}

void LogEvaluation::ReportChartImageFailure(const std::filesystem::path& file) {
    ctx_.dialogs.ShowNotice("Die Grafik konnte nicht gespeichert werden: " + file.string());
}

// Every load and refresh shows the whole log; the buttons keep their states.
void LogEvaluation::DrawAll() {
    range_.ShowAll(table_.RowCount());
    DrawLogCharts();
}

void LogEvaluation::SetPixelColumns(int columns) {
    if (columns == charts_.PixelColumnCount()) {
        return;
    }
    charts_.SetPixelColumns(columns);
    if (charts_.Revision() > 0) {
        DrawLogCharts();
    }
}

void LogEvaluation::DrawLogCharts() { charts_.Draw(table_, range_.Start(), range_.End(), CourseInView()); }

} // namespace maischtakt
