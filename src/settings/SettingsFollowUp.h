#pragma once

#include "settings/Setting.h"

namespace maischtakt {

// What reading the settings file asks of the window and of the parts that
// keep state derived from settings. LoadSettings calls these while it reads;
// one that throws (any std::exception) stops the reading as a damaged file.
class SettingsFollowUp {
public:
    virtual ~SettingsFollowUp() = default;

    // A text or flag setting took a different value from the file: run the
    // control's own change handler as after the user's change (the column
    // widths of lines 63 to 69 and 81 to 83, the extra functions' switch of
    // line 70 and their names of lines 71 to 80). The model has already
    // applied its own rules (stirrer coupling, empty PID fields).
    virtual void RunChangeHandler(Setting setting) = 0;

    // After line 25 and line 26: the stirrer delays in 100 ms ticks from the
    // selected entries of StirrerOnDelay and StirrerOffDelay.
    virtual void RecomputeStirrerOnDelay() = 0;
    virtual void RecomputeStirrerOffDelay() = 0;
    // After line 28 and line 29: take over the temperature offset and
    // factor, as when the user leaves the field.
    virtual void CheckTemperatureOffset() = 0;
    virtual void CheckTemperatureFactor() = 0;
    // After line 49: the window background from its colour setting.
    virtual void ApplyWindowColour() = 0;

    // At the end of every reading, finished or stopped: the rest-table column
    // widths and the extra-function controls, as OnColumnWidthChanged with the window
    // as sender.
    virtual void ApplyRestTableLayout() = 0;
    // At the end of every reading: the PID parameter group is shown exactly
    // when "PID-Kontroller" is the controller.
    virtual void ShowPidParameters(bool visible) = 0;
};

} // namespace maischtakt
