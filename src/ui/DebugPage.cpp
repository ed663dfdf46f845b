/*
 * Shows or hides a page of timing readouts and refreshes them on a timer. The typed code switches
 * the page and its tick together, so nothing is refreshed while the page is hidden. The caption of
 * the freeze button is the only record of whether the readouts run.
 */
#include "ui/DebugPage.h"

#include <cstdint>

#include "core/BrewState.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "window/WindowState.h"

namespace maischtakt {

void DebugPage::Initialise() {
    window_[ControlId::DebugCodeField].text = "DebugCode";
    window_[ControlId::DebugFreezeButton].text = "Start";
    window_.debugPageVisible = false;
    debugTick_.SetEnabled(false);
}

// Compares the whole text at each change, so one character more or less hides the page again and
// stops the tick.
void DebugPage::OnDebugCodeChanged(const std::string& text) {
    window_[ControlId::DebugCodeField].text = text;
    const bool unlocked = text == kAccessCode;
    window_.debugPageVisible = unlocked;
    debugTick_.SetEnabled(unlocked);
}

void DebugPage::OnDebugTick() {
    // The button names what a click does next to the freeze: "Start" stands there while the values
    // run, "Stop" while they are frozen.
    if (window_[ControlId::DebugFreezeButton].text != "Start") {
        return;
    }
    // The tick count as the system's 32-bit millisecond counter shows it.
    window_[ControlId::DebugTickField].text = std::to_string(static_cast<std::uint32_t>(clock_.ElapsedMs()));
    window_[ControlId::DebugRestStartField].text = std::to_string(brew_.RestStartTick);
    window_[ControlId::DebugRestDurationField].text = std::to_string(brew_.RestDurationMs);
    window_[ControlId::DebugRemainingField].text = std::to_string(brew_.RemainingMinutes);
    window_[ControlId::DebugPauseField].text = std::to_string(brew_.PauseTotalAsWritten());
}

void DebugPage::OnFreezeClicked() {
    ControlState& button = window_[ControlId::DebugFreezeButton];
    button.text = button.text == "Start" ? "Stop" : "Start";
}

} // namespace maischtakt
