#include "brewlog/LogEvaluation.h"

#include <system_error>

#include "brewlog/LiveLog.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"
#include "settings/InstallDir.h"
#include "settings/SettingsModel.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

struct PageButton {
    ControlId id;
    const char* text;
    const char* hint;
};

constexpr PageButton kPageButtons[] = {
    {ControlId::BitBtn12, "  Log laden  ", "Log-Datei laden"},
    {ControlId::Button18, "Aktualisieren", "Grafik während des Brauprozesses einmalig aktuallisieren."},
    {ControlId::Button23, "AutoUpdate Ein", "Grafik während des Brauprozesses zyklisch aktuallisieren."},
    {ControlId::Button19, "Zoom out", "Grafik auf einen Bereich von eine Stunde zoomen."},
    {ControlId::Button24, "Zoom in", "Grafik auf einen Bereich von 30 Minuten zoomen."},
    {ControlId::BitBtn15, "", "In der gezoomten Grafik nach links scrollen."},
    {ControlId::BitBtn14, "", "In der gezoomten Grafik nach rechts scrollen."},
    {ControlId::SpeedButton1, "", ""},
    {ControlId::SaveChartButton, "Grafik speichern", "Die gezeigte Grafik als PNG-Bild speichern."},
};

constexpr const char* kAutoUpdateOn = "AutoUpdate Ein";
constexpr const char* kAutoUpdateOff = "AutoUpdate Aus";

} // namespace

void LogEvaluation::Initialise() {
    for (const auto& [id, text, hint] : kPageButtons) {
        ctx_.window[id].text = text;
        ctx_.window[id].hint = hint;
    }
    ctx_.window[ControlId::BitBtn12].picture = "Graphics/btn-open.bmp";
    ctx_.window[ControlId::BitBtn15].picture = "Graphics/btn-back.bmp";
    ctx_.window[ControlId::BitBtn14].picture = "Graphics/btn-forward.bmp";
    ctx_.window[ControlId::SpeedButton1].picture = "Graphics/uhr_kl.bmp";
    ctx_.window[ControlId::SaveChartButton].picture = "Graphics/btn-save.bmp";
    ShowButtons();
}

void LogEvaluation::ShowButtons() {
    const LogRange::Buttons& enabled = range_.Enabled();
    ctx_.window[ControlId::Button19].enabled = enabled.zoomOut;
    ctx_.window[ControlId::Button24].enabled = enabled.zoomIn;
    ctx_.window[ControlId::BitBtn15].enabled = enabled.scrollLeft;
    ctx_.window[ControlId::BitBtn14].enabled = enabled.scrollRight;
}

bool LogEvaluation::LiveLogShown() const {
    return ctx_.liveLog.Running() && ctx_.settings.Checked(Setting::CheckBox32);
}

// The writer holds the live log open, so the view reads a copy. The copy
// never overwrites: the old one goes first, and when copying fails the load
// of the missing copy fails and the table stays as it was.
void LogEvaluation::LoadLiveCopy() {
    const std::filesystem::path copy = ctx_.installDir.Below("log/temp.log");
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    std::filesystem::copy_file(ctx_.liveLog.FileName(), copy, std::filesystem::copy_options::none, ignored);
    table_.Load(copy);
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
        table_.Load(ctx_.installDir.Below("log/Test-Log.log"));
    }
    DrawAll();
}

void LogEvaluation::LoadLog() {
    range_.DisableScrolling();
    ShowButtons();
    ctx_.window[ControlId::Button19].text = "Zoom out";
    ctx_.window[ControlId::Button24].text = "Zoom in";
    const auto chosen =
        ctx_.dialogs.ChooseOpenFile({ctx_.installDir.Below("log"), "", "Log-Datei|*.log|Alle Dateien|*.*", "log"});
    if (chosen) {
        table_.Load(*chosen);
    }
    DrawAll();
}

void LogEvaluation::ToggleAutoUpdate() {
    ControlState& button = ctx_.window[ControlId::Button23];
    const bool switchOn = button.text == kAutoUpdateOn;
    button.text = switchOn ? kAutoUpdateOff : kAutoUpdateOn;
    ctx_.logUpdateTimer.SetEnabled(switchOn);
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

void LogEvaluation::ShowOnTimes() {
    ctx_.dialogs.ShowNoticeAt(charts_.Totals().Text(), kOnTimesLeft, kOnTimesTop);
}

std::optional<std::filesystem::path> LogEvaluation::ChooseChartImageFile() {
    return ctx_.dialogs.ChooseSaveFile({ctx_.installDir.Below("log"), "Log-Grafik.png",
                                        "PNG-Bild|*.png|Alle Dateien|*.*", "png"});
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

void LogEvaluation::DrawLogCharts() { charts_.Draw(table_, range_.Start(), range_.End()); }

} // namespace maischtakt
