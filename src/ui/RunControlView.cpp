#include "ui/RunControlView.h"

#include <utility>
#include <vector>

#include "ui/ButtonText.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

constexpr ButtonText kButtonTexts[] = {
    {ControlId::BitBtn1, "Start", "Start-Button:\r\nBrauprozeß beginnen."},
    {ControlId::BitBtn2, "Pause", "Pause-Button:\r\nBrauprozeß pausieren."},
    {ControlId::BitBtn3, "Stop", "Stop-Button:\r\nBrauprozeß abbrechen."},
    {ControlId::BitBtn4, "",
     "Rast-Sprung rückwärts:\r\nBei Betätigung wird zum Begin der Rast gesprungen.\r\n"
     "Bei erneuter Betätigung wird zur vorigen Rast gesprungen."},
    {ControlId::BitBtn5, "", "Rast-Sprung vorwärts:\r\nBei Betätigung wird zur nächsten Rast gesprungen."},
    {ControlId::BitBtn6, "", "Rast-Verlängerung:\r\nBei Betätigung wird die Rast um 1 Minute verlängert."},
    {ControlId::BitBtn7, "", "Rast-Verkürzung:\r\nBei Betätigung wird die Rast um 1 Minute verkürzt."},
    {ControlId::BitBtn16, "", "Timergesteuerter Start"},
    {ControlId::CheckBox3, "Zusatzfunktionen verwenden", ""},
    {ControlId::Button8, "OK", ""},
    {ControlId::Button11, "OK", ""},
};

std::vector<ControlId> ControlsOf(RunAction action) {
    switch (action) {
    case RunAction::Start: return {ControlId::BitBtn1};
    case RunAction::Pause: return {ControlId::BitBtn2};
    case RunAction::Stop: return {ControlId::BitBtn3};
    case RunAction::MoveInSchedule:
        return {ControlId::BitBtn4, ControlId::BitBtn5, ControlId::BitBtn6, ControlId::BitBtn7};
    case RunAction::LoadRecipe: return {ControlId::BitBtn8};
    case RunAction::TimedStart: return {ControlId::BitBtn16};
    case RunAction::ChooseExtraFunctions: return {ControlId::CheckBox3};
    case RunAction::RefreshBrewLogChart: return {ControlId::Button18, ControlId::Button23};
    }
    return {};
}

const char* StatusPicture(ProcessState state) {
    switch (state) {
    case ProcessState::Running: return "Graphics/Automatik-aktiv.bmp";
    case ProcessState::Paused: return "Graphics/Automatik-pause.bmp";
    case ProcessState::Stopped: return "Graphics/Automatik-inaktiv.bmp";
    }
    return "";
}

} // namespace

void RunControlView::Initialise() {
    ShowButtonTexts(window_, kButtonTexts);
    window_[ControlId::Panel8].visible = false;
    window_[ControlId::Panel8].colour = kLightGreen;
    window_[ControlId::Panel9].visible = false;
    window_[ControlId::Panel9].colour = kLightRed;
    window_[ControlId::Panel3].text =
        "Rasten können per Drag and Drop auf der ersten Spalte oder über Rechts-Click-Kontextmenü "
        "verschoben bzw. gelöscht werden.";
    window_[ControlId::Image5].picture = StatusPicture(ProcessState::Stopped);
    window_[ControlId::Image5].hint = "Statusanzeige für Brauprozeß";
    window_[ControlId::Label136].visible = false;
}

void RunControlView::ShowAllowed(RunAction action, bool allowed) {
    for (ControlId id : ControlsOf(action)) {
        window_[id].enabled = allowed;
    }
}

void RunControlView::ShowApplicationTitle(const std::string& title) {
    if (window_.applicationTitle != title) {
        window_.applicationTitle = title;
    }
}

void RunControlView::ShowProcessState(ProcessState state) { window_[ControlId::Image5].picture = StatusPicture(state); }

void RunControlView::ShowEditLayout(int tableRows) {
    window_.layout = GridLayout::Edit;
    window_.ShowHintPanelFor(tableRows);
}

void RunControlView::ShowRunLayout() { window_.layout = GridLayout::Run; }

void RunControlView::HideRestHints() { window_[ControlId::Panel3].visible = false; }

void RunControlView::LockSchedule(bool locked) {
    window_.RowSelectionLocked = locked;
    window_.popupMenuEnabled = !locked;
}

void RunControlView::ShowSetTemperature(const std::string& degrees) {
    window_[ControlId::Panel4].text = degrees + " °C";
}

void RunControlView::ShowNoSetTemperature() { window_[ControlId::Panel4].text = "-- °C"; }

void RunControlView::ShowSetTemperatureArrows(bool shown) { window_[ControlId::UpDown2].visible = shown; }

void RunControlView::MoveSetTemperatureArrows(int degrees) { window_[ControlId::UpDown2].position = degrees; }

void RunControlView::ShowBrewerCall(std::optional<std::string> text) {
    if (text) {
        window_[ControlId::Label16].text = std::move(*text);
    }
    window_[ControlId::Panel8].visible = true;
}

void RunControlView::HideBrewerCall() { window_[ControlId::Panel8].visible = false; }

void RunControlView::HideAlarm() { window_[ControlId::Panel9].visible = false; }

void RunControlView::HideTimedStartCountdown() { window_[ControlId::Label136].visible = false; }

void RunControlView::ShowBrewLogAutoUpdateOff() { window_[ControlId::Button23].text = "AutoUpdate Ein"; }

} // namespace maischtakt
