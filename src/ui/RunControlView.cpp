#include "ui/RunControlView.h"

#include <utility>
#include <vector>

#include "core/RestTable.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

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

void RunControlView::ShowEditLayout() {
    window_.layout = GridLayout::Edit;
    window_.ShowHintPanelFor(table_.RowCount());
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
