/*
 * Shows the mode of each switch on its button and finds the switch behind a button. Both ways use
 * the position in kButtons, so its order must match the switch indexes: StirrerModeButton is
 * switch 1.
 */
#include "ui/OperatingModesView.h"

#include <algorithm>
#include <iterator>

#include "window/WindowState.h"

namespace maischtakt {

void OperatingModesView::ShowMode(std::size_t switchIndex, OperatingMode mode) {
    ControlState& button = window_[kButtons[switchIndex]];
    // A forced output stands out from the ones that follow the brew.
    switch (mode) {
    case OperatingMode::Automatic:
        button.text = "Automatik";
        // Clears the green or red left by a forced mode.
        button.colour.reset();
        break;
    case OperatingMode::On:
        button.text = "An";
        button.colour = kLightGreen;
        break;
    case OperatingMode::Off:
        button.text = "Aus";
        button.colour = kLightRed;
        break;
    }
}

std::optional<std::size_t> OperatingModesView::SwitchOf(ControlId button) {
    const auto found = std::find(kButtons.begin(), kButtons.end(), button);
    if (found == kButtons.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(std::distance(kButtons.begin(), found));
}

} // namespace maischtakt
