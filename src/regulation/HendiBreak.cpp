#include "regulation/HendiBreak.h"

#include "platform/Timer.h"

namespace maischtakt {

void HendiBreak::Arm() { hendiTimer_.SetEnabled(true); }

void HendiBreak::Disarm() { hendiTimer_.SetEnabled(false); }

bool HendiBreak::HendiBreakActive() const { return hendiBreakTimer_.Enabled(); }

void HendiBreak::HendiTimerTimer() {
    hendiBreakTimer_.SetEnabled(true);
    hendiTimer_.SetEnabled(false);
}

void HendiBreak::HendiBreakTimerTimer() {
    hendiBreakTimer_.SetEnabled(false);
    hendiTimer_.SetEnabled(true);
}

} // namespace maischtakt
