#pragma once

#include <span>

#include "window/ControlId.h"

namespace maischtakt {

class MainForm;

// The window's clickable buttons and what a click on each does: the window
// connects exactly these, the form runs a click by them.
class ClickTable {
public:
    using Action = void (*)(MainForm& form, ControlId control);

    struct Entry {
        ControlId control;
        Action action;
        // Whether the brew state file and the estimate look at the brew
        // right after the click, so that start, pause and stop reach the
        // file at once; the mode buttons and the KBH page's buttons leave
        // both alone.
        bool followBrew;
    };

    static std::span<const Entry> Entries();
    // The entry of control; null for a control that is not clickable.
    static const Entry* Find(ControlId control);
};

} // namespace maischtakt
