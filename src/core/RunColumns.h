#pragma once

#include <string>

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
    // What a run-time cell of a rest holds when a fresh run begins: its
    // full time as "Restzeit", status 0, no times. Also what a brew kept
    // between Start and the first tick holds, before the cells exist.
    static std::string FreshCell(const RestTable& table, int row, int column);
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
