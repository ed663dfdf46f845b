#pragma once

#include <optional>

#include "ui/RestEditor.h"

class QEvent;
class QKeyEvent;
class QWidget;

namespace maischtakt {

// The keys of checked fields, as the toolkit-free key rules see them.

// The character a key press would type: Enter as CR, Backspace as BS.
// Navigation keys, Delete and the editing shortcuts type nothing, so the
// field carries them out whatever its key rule.
std::optional<char32_t> TypedCharacter(const QKeyEvent& key);

// Carries out a key rule's answer on the field; true when the key is used up.
bool ApplyKeyAction(KeyAction action, QWidget& field);

// The field lost the focus to another control of the window; a menu or
// another window taking the focus is no exit.
bool IsFieldExit(const QEvent& event);

} // namespace maischtakt
