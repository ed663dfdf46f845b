/*
 * Gathers the brew state, the rest table and the window into one BrewSnapshot value and passes it
 * on when it differs from the last. Refresh drives this: Take builds a whole new snapshot with the
 * help of the other Take methods, and the comparison with current_ decides whether the listeners
 * hear of it, in the order they subscribed. The parts are held by reference and must outlive this
 * object.
 */
#include "ui/BrewSnapshotSource.h"

#include "core/RestTable.h"
#include "core/Thermometer.h"
#include "devices/OperatingModes.h"
#include "settings/SettingsModel.h"
#include "text/NumberText.h"
#include "ui/EndOfBrewDisplay.h"
#include "ui/RemoteAnswerDialogs.h"
#include "window/WindowState.h"

namespace maischtakt {

// A new listener is not told the present snapshot; it hears of the next change and can read
// Current() until then.
void BrewSnapshotSource::Subscribe(Listener listener) { listeners_.push_back(std::move(listener)); }

void BrewSnapshotSource::Refresh() {
    BrewSnapshot now = Take();
    if (now == current_) {
        return;
    }
    // Stored before the listeners run, so one that reads Current() sees the snapshot it was given.
    current_ = std::move(now);
    // A listener must not call Subscribe from here: adding to the vector may move its elements
    // while the loop walks them.
    for (const Listener& listener : listeners_) {
        listener(current_);
    }
}

BrewSnapshot BrewSnapshotSource::Take() const {
    const WindowState& window = p_.window;
    BrewSnapshot s;
    s.kettleName = p_.settings.Value(Setting::KettleName);
    s.recipeName = p_.brew.RecipeName;
    s.actualTemperature = p_.thermometer.Actual();
    s.actualTemperatureText = window[ControlId::ActualTemperaturePanel].text;
    s.processState = p_.brew.processState;
    // While stopped, the field keeps its default, so a set temperature left in the brew state does
    // not reach the listeners.
    if (s.processState != ProcessState::Stopped) {
        s.setTemperature = p_.brew.SetTemperature;
    }
    // The snapshot's array sets the count, so Outputs needs at least as many entries.
    for (std::size_t i = 0; i < s.outputs.size(); ++i) {
        s.outputs[i] = p_.brew.Outputs[i] != 0;
    }
    s.currentRest = TakeCurrentRest();
    s.finish = p_.endOfBrew.ShownEnd();
    // A hidden label counts as no text, whatever it still holds.
    s.finishText = window[ControlId::EstimateLabel].visible ? window[ControlId::EstimateLabel].text : std::string();
    s.rests = TakeRests();
    s.brewerCall = BannerText(ControlId::BrewerCallBanner, ControlId::BrewerCallMessage);
    s.alarm = BannerText(ControlId::AlarmBanner, ControlId::AlarmMessage);
    s.messages = TakeMessages();
    s.allowed = TakeAllowedActions();
    s.automaticModeQuestions = p_.modes.AutomaticModeQuestions();
    return s;
}

std::optional<CurrentRestSnapshot> BrewSnapshotSource::TakeCurrentRest() const {
    const int row = p_.brew.CurrentRest;
    // Rows count from 1, so a CurrentRest of 0 or one past the last rest gives no current rest,
    // even while the brew runs.
    if (p_.brew.processState == ProcessState::Stopped || row < 1 || row > p_.table.RestCount()) {
        return std::nullopt;
    }
    CurrentRestSnapshot rest;
    rest.number = row;
    rest.name = p_.table.Cell(row, RestTable::Name);
    rest.type = p_.table.Cell(row, RestTable::Type);
    // The run-time columns come with the first running tick.
    if (HasRunColumns()) {
        // Cells are text; an empty one, or one that is no whole number, counts as 0.
        rest.progress = ParseInteger(p_.table.Cell(row, RestTable::Progress)).value_or(0);
        rest.minutesLeft = ParseInteger(p_.table.Cell(row, RestTable::Remaining)).value_or(0);
    }
    rest.holding = p_.brew.RestTimerRunning;
    return rest;
}

std::vector<RestRowSnapshot> BrewSnapshotSource::TakeRests() const {
    const RestTable& table = p_.table;
    const bool runColumns = HasRunColumns();
    // Without the run-time columns this gives empty text and does not touch the table; the
    // progress parsed from it below is then 0.
    const auto runCell = [&](int row, int column) { return runColumns ? table.Cell(row, column) : std::string(); };
    std::vector<RestRowSnapshot> rows;
    rows.reserve(static_cast<std::size_t>(table.RestCount()));
    for (int row = 1; row <= table.RestCount(); ++row) {
        RestRowSnapshot r;
        r.number = row;
        r.name = table.Cell(row, RestTable::Name);
        r.temperature = table.Cell(row, RestTable::Temperature);
        r.duration = table.Cell(row, RestTable::Duration);
        r.type = table.Cell(row, RestTable::Type);
        // The table keeps this flag as a German word, and anything but exactly "Ja" counts as no.
        r.brewerCall = table.Cell(row, RestTable::BrewerCall) == "Ja";
        r.brewerCallText = table.Cell(row, RestTable::BrewerCallText);
        r.remaining = runCell(row, RestTable::Remaining);
        r.progress = ParseInteger(runCell(row, RestTable::Progress)).value_or(0);
        r.startTime = runCell(row, RestTable::StartTime);
        r.endTime = runCell(row, RestTable::EndTime);
        rows.push_back(std::move(r));
    }
    return rows;
}

// The count must match exactly, so a column added to the running table has to be counted in
// kRunColumns, or the run-time values vanish from the snapshot.
bool BrewSnapshotSource::HasRunColumns() const { return p_.table.ColumnCount() == RestTable::kRunColumns; }

std::vector<std::string> BrewSnapshotSource::TakeMessages() const {
    const auto& lines = p_.window.messageLog.Lines();
    // Keeps the newest lines: with three more than kSnapshotMessageLines, first is 3 and the
    // oldest three drop out. The sizes are compared before subtracting, since an unsigned
    // difference would wrap for a shorter log.
    const std::size_t first = lines.size() > kSnapshotMessageLines ? lines.size() - kSnapshotMessageLines : 0;
    return {lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end()};
}

RemoteActions BrewSnapshotSource::TakeAllowedActions() const {
    const WindowState& window = p_.window;
    RemoteActions allowed;
    // While the main window is disabled or a dialog is open, the permissions go out as
    // constructed, whatever the buttons below would allow.
    if (!window.mainWindowEnabled || p_.dialogs.DialogOpen()) {
        return allowed;
    }
    allowed.acknowledgeBrewerCall =
        window[ControlId::BrewerCallBanner].visible && window[ControlId::BrewerCallOkButton].enabled;
    allowed.pause = window[ControlId::PauseButton].enabled;
    // The enabled button alone is not enough: the brew must also be paused, so a stopped brew is
    // not offered for starting.
    allowed.start = window[ControlId::StartButton].enabled && p_.brew.processState == ProcessState::Paused;
    return allowed;
}

// No value means that the banner is hidden. A visible banner with an empty message gives an empty
// string, so the two cases stay distinct.
std::optional<std::string> BrewSnapshotSource::BannerText(ControlId banner, ControlId message) const {
    if (!p_.window[banner].visible) {
        return std::nullopt;
    }
    return p_.window[message].text;
}

} // namespace maischtakt
