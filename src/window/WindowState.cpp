#include "window/WindowState.h"

namespace maischtakt {

WindowState::WindowState() = default;

void WindowState::ShowHintPanelFor(int rowCountWithHeading) {
    (*this)[ControlId::Panel3].visible = rowCountWithHeading < 10;
}

} // namespace maischtakt
