/*
 * Decides from the key alone, not from the field's text, whether a numeric field inserts it, drops
 * it or moves on.
 */
#include "ui/KeyAction.h"

namespace maischtakt {

KeyAction NumericFieldKey(char32_t key, bool pointAllowed) {
    if (key == U'\r' || key == U'\n') {
        return KeyAction::FocusNext;
    }
    const bool digit = key >= U'0' && key <= U'9';
    const bool point = key == U'.' && pointAllowed;
    return digit || point || key == U'\b' ? KeyAction::Insert : KeyAction::Drop;
}

} // namespace maischtakt
