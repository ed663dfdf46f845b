#pragma once

namespace maischtakt {

class RestTable;
class SettingsModel;
class ProcessEnvironment;

// The four run-time columns "Restzeit", "Status", "Startzeit" and "Endzeit"
// that the rest table shows while a process runs or is paused.
class RunColumns {
public:
    RunColumns(RestTable& table, const SettingsModel& settings, ProcessEnvironment& environment)
        : table_(table), settings_(settings), environment_(environment) {}

    bool Shown() const;
    // Shows them for a fresh run: every rest with its full time, status 0
    // and no times; columns 5..8 are hidden meanwhile.
    void Add();
    // Shows them with the cells as they are: a brew resumed after a restart
    // brings its own.
    void Show();
    // Empties and removes them and brings back the stopped grid's widths.
    void Remove();

private:
    RestTable& table_;
    const SettingsModel& settings_;
    ProcessEnvironment& environment_;
};

} // namespace maischtakt
