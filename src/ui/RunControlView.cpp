/*
 * Translates the state of the brewing run into window state: enabled buttons, status picture, set
 * temperature, banners and grid layout. Initialise puts up the texts and the picture of a stopped
 * process, and the other methods then change single parts. The class keeps no run state of its own
 * in this code and decides nothing about what is allowed; it shows what it is told.
 */
#include "ui/RunControlView.h"

#include <utility>
#include <vector>

#include "ui/ButtonText.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

// One entry holds the control, its caption and its hint. The entries with an empty caption carry
// only a hint, and those with an empty hint only a caption.
constexpr ButtonText kButtonTexts[] = {
    {ControlId::StartButton, "Start", "Start-Button:\r\nBrauprozeß beginnen."},
    {ControlId::PauseButton, "Pause", "Pause-Button:\r\nBrauprozeß pausieren."},
    {ControlId::StopButton, "Stop", "Stop-Button:\r\nBrauprozeß abbrechen."},
    {ControlId::PreviousRestButton, "",
     "Rast-Sprung rückwärts:\r\nBei Betätigung wird zum Begin der Rast gesprungen.\r\n"
     "Bei erneuter Betätigung wird zur vorigen Rast gesprungen."},
    {ControlId::NextRestButton, "", "Rast-Sprung vorwärts:\r\nBei Betätigung wird zur nächsten Rast gesprungen."},
    {ControlId::ExtendRestButton, "", "Rast-Verlängerung:\r\nBei Betätigung wird die Rast um 1 Minute verlängert."},
    {ControlId::ShortenRestButton, "", "Rast-Verkürzung:\r\nBei Betätigung wird die Rast um 1 Minute verkürzt."},
    {ControlId::TimedStartButton, "", "Timergesteuerter Start"},
    {ControlId::UseExtraFunctions, "Zusatzfunktionen verwenden", ""},
    {ControlId::BrewerCallOkButton, "OK", ""},
    {ControlId::AlarmOkButton, "OK", ""},
};

// One action may stand for several controls, which are then enabled and disabled together. Moving
// in the schedule covers both jump buttons and both buttons that change the duration.
std::vector<ControlId> ControlsOf(RunAction action) {
    switch (action) {
    case RunAction::Start: return {ControlId::StartButton};
    case RunAction::Pause: return {ControlId::PauseButton};
    case RunAction::Stop: return {ControlId::StopButton};
    case RunAction::MoveInSchedule:
        return {ControlId::PreviousRestButton, ControlId::NextRestButton, ControlId::ExtendRestButton,
                ControlId::ShortenRestButton};
    case RunAction::LoadRecipe: return {ControlId::LoadRecipeButton};
    case RunAction::TimedStart: return {ControlId::TimedStartButton};
    case RunAction::ChooseExtraFunctions: return {ControlId::UseExtraFunctions};
    case RunAction::RefreshBrewLogChart: return {ControlId::RefreshLogButton, ControlId::AutoUpdateButton};
    }
    // Reached only by a value without a case; ShowAllowed then changes nothing. A new action needs
    // a case above to have an effect on the window.
    return {};
}

const char* StatusPictureFile(ProcessState state) {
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
    // Both banners start hidden but get their colours now, so showing one later needs only the
    // visible flag and a text.
    window_[ControlId::BrewerCallBanner].visible = false;
    window_[ControlId::BrewerCallBanner].colour = kLightGreen;
    window_[ControlId::AlarmBanner].visible = false;
    window_[ControlId::AlarmBanner].colour = kLightRed;
    window_[ControlId::RestGridHint].text =
        "Rasten können per Drag and Drop auf der ersten Spalte oder über Rechts-Click-Kontextmenü "
        "verschoben bzw. gelöscht werden.";
    // The picture is set for the stopped state; later changes come through ShowProcessState.
    window_[ControlId::StatusPicture].picture = StatusPictureFile(ProcessState::Stopped);
    window_[ControlId::StatusPicture].hint = "Statusanzeige für Brauprozeß";
    window_[ControlId::TimedStartCountdown].visible = false;
}

void RunControlView::ShowAllowed(RunAction action, bool allowed) {
    for (ControlId id : ControlsOf(action)) {
        window_[id].enabled = allowed;
    }
}

void RunControlView::ShowApplicationTitle(const std::string& title) {
    // An unchanged title is not assigned again, so repeated calls with the same text leave the
    // window state untouched.
    if (window_.applicationTitle != title) {
        window_.applicationTitle = title;
    }
}

void RunControlView::ShowProcessState(ProcessState state) {
    window_[ControlId::StatusPicture].picture = StatusPictureFile(state);
}

// The hint panel depends on the number of rows, so it is worked out anew when the edit layout
// returns.
void RunControlView::ShowEditLayout(int tableRows) {
    window_.layout = GridLayout::Edit;
    window_.ShowHintPanelFor(tableRows);
}

// Switches the layout only. The hints are hidden separately by HideRestHints.
void RunControlView::ShowRunLayout() { window_.layout = GridLayout::Run; }

void RunControlView::HideRestHints() { window_[ControlId::RestGridHint].visible = false; }

// Row selection and popup menu are locked together, so rows can be neither chosen nor changed
// through the menu. RestEditor writes the same selection flag when a rest is changed, loaded or
// stored, so the last writer decides.
void RunControlView::LockSchedule(bool locked) {
    window_.RowSelectionLocked = locked;
    window_.popupMenuEnabled = !locked;
}

void RunControlView::ShowSetTemperature(const std::string& degrees) {
    window_[ControlId::SetTemperaturePanel].text = degrees + " °C";
}

// The dashes replace the number, so no earlier temperature stays on the panel.
void RunControlView::ShowNoSetTemperature() { window_[ControlId::SetTemperaturePanel].text = "-- °C"; }

void RunControlView::ShowSetTemperatureArrows(bool shown) { window_[ControlId::SetTemperatureArrows].visible = shown; }

// Sets the position even while the arrows are hidden; showing them is a separate call.
void RunControlView::MoveSetTemperatureArrows(int degrees) {
    window_[ControlId::SetTemperatureArrows].position = degrees;
}

void RunControlView::ShowBrewerCall(std::optional<std::string> text) {
    // Without a text the banner appears with the message it had before. An empty string is still a
    // text and clears the message.
    if (text) {
        window_[ControlId::BrewerCallMessage].text = std::move(*text);
    }
    window_[ControlId::BrewerCallBanner].visible = true;
}

void RunControlView::HideBrewerCall() { window_[ControlId::BrewerCallBanner].visible = false; }

// Lowers the banner that RegulationView::ShowAlarm raises. The message text stays until the next
// alarm replaces it.
void RunControlView::HideAlarm() { window_[ControlId::AlarmBanner].visible = false; }

void RunControlView::HideTimedStartCountdown() { window_[ControlId::TimedStartCountdown].visible = false; }

// The caption says "Ein" while updating is off, so it must not be read as the current state.
void RunControlView::ShowBrewLogAutoUpdateOff() { window_[ControlId::AutoUpdateButton].text = "AutoUpdate Ein"; }

} // namespace maischtakt
