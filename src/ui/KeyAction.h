#pragma once

namespace maischtakt {

// What a key press in an editor field does.
enum class KeyAction { Insert, Drop, FocusNext };

// A field for numbers: Enter moves on to the next field; digits, Backspace
// and, where it is allowed, the point are typed; any other key is dropped.
KeyAction NumericFieldKey(char32_t key, bool pointAllowed);

} // namespace maischtakt
