/*
 * Writes alarms and PID values into the window state. ShowAlarm raises the banner and replaces its
 * message; it has no counterpart here that lowers the banner again.
 */
#include "ui/RegulationView.h"

#include <string>

#include "window/WindowState.h"

namespace maischtakt {

void RegulationView::ShowAlarm(const std::string& message) {
    window_[ControlId::AlarmBanner].visible = true;
    window_[ControlId::AlarmMessage].text = message;
}

void RegulationView::ShowPidState(int loopPosition, std::int64_t output) {
    window_[ControlId::PidReadout].text = "PID-Debugging: PIDLoopPos.: " + std::to_string(loopPosition) +
                                          "% - PIDOutput: " + std::to_string(output) + "%";
}

} // namespace maischtakt
