#pragma once

namespace maischtakt {

// The least width of the program's dialogs, in pixels. A dialog sizes itself
// to its contents, and a small one leaves too little of its title bar for
// the title beside the window manager's buttons.
inline constexpr int kDialogMinimumWidth = 320;

} // namespace maischtakt
