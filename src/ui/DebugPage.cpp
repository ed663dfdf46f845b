#include "ui/DebugPage.h"

#include <cstdint>

#include "core/BrewState.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "window/WindowState.h"

namespace maischtakt {

void DebugPage::Initialise() {
    window_[ControlId::Edit33].text = "DebugCode";
    window_[ControlId::Button1].text = "Start";
    window_.debugPageVisible = false;
    debugTimer_.SetEnabled(false);
}

void DebugPage::Edit33Change(const std::string& text) {
    window_[ControlId::Edit33].text = text;
    const bool unlocked = text == kAccessCode;
    window_.debugPageVisible = unlocked;
    debugTimer_.SetEnabled(unlocked);
}

void DebugPage::DebugTimerTimer() {
    if (window_[ControlId::Button1].text != "Start") {
        return;
    }
    // The tick count as the system's 32-bit millisecond counter shows it.
    window_[ControlId::Edit34].text = std::to_string(static_cast<std::uint32_t>(clock_.ElapsedMs()));
    window_[ControlId::Edit35].text = std::to_string(brew_.RestStartTick);
    window_[ControlId::Edit36].text = std::to_string(brew_.RestDurationMs);
    window_[ControlId::Edit37].text = std::to_string(brew_.RemainingMinutes);
    window_[ControlId::Edit38].text = std::to_string(brew_.PauseTotalAsWritten());
}

void DebugPage::Button1Click() {
    ControlState& button = window_[ControlId::Button1];
    button.text = button.text == "Start" ? "Stop" : "Start";
}

} // namespace maischtakt
