#pragma once

#include <cstddef>

namespace maischtakt {

class RestTable;
struct BrewState;
class WindowState;
class SettingsModel;
class Dialogs;
class RestEditor;
class ProcessEnvironment;

// The row operations of the rest grid: the button "Neue Rast hinzufügen",
// the popup menu with its presets and the drag move by column 0.
class RestTableCommands {
public:
    RestTableCommands(RestTable& table, BrewState& brew, WindowState& window, const SettingsModel& settings,
                      Dialogs& dialogs, RestEditor& editor, ProcessEnvironment& environment)
        : table_(table), brew_(brew), window_(window), settings_(settings), dialogs_(dialogs), editor_(editor),
          environment_(environment) {}

    void AppendRest();
    void AppendRestCopy();
    void MoveRestUp();
    void MoveRestDown();
    void DeleteRest();
    void ApplyRestPreset(std::size_t index);
    // A row dropped by the brewer at another position; a drop that touches
    // the rests above the current one leaves the table as it was. Returns
    // the row the dragged rest ends on.
    int DragMove(int from, int to);

private:
    void MoveRow(int from, int to);
    bool Stopped() const;

    RestTable& table_;
    BrewState& brew_;
    WindowState& window_;
    const SettingsModel& settings_;
    Dialogs& dialogs_;
    RestEditor& editor_;
    ProcessEnvironment& environment_;
};

} // namespace maischtakt
