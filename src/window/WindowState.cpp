/*
 * Builds the default window state and switches the grid's hint panel: 9 rows show it, 10 hide it.
 */
#include "window/WindowState.h"

namespace maischtakt {

WindowState::WindowState() = default;

void WindowState::ShowHintPanelFor(int rowCountWithHeading) {
    (*this)[ControlId::RestGridHint].visible = rowCountWithHeading < 10;
}

} // namespace maischtakt
