/*
 * Alternates two timers, so that the end of the heating hour starts the break and the end of the
 * break starts the next hour; Disarm stops only the hour.
 */
#include "regulation/HendiBreak.h"

#include "platform/Timer.h"

namespace maischtakt {

void HendiBreak::Arm() { hendiHourTimer_.SetEnabled(true); }

void HendiBreak::Disarm() { hendiHourTimer_.SetEnabled(false); }

bool HendiBreak::HendiBreakActive() const { return hendiBreakTimer_.Enabled(); }

void HendiBreak::OnHendiHour() {
    hendiBreakTimer_.SetEnabled(true);
    hendiHourTimer_.SetEnabled(false);
}

void HendiBreak::OnHendiBreakOver() {
    hendiBreakTimer_.SetEnabled(false);
    hendiHourTimer_.SetEnabled(true);
}

} // namespace maischtakt
