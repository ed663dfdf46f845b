#include "qt/FieldKeys.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace maischtakt {

std::optional<char32_t> TypedCharacter(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return U'\r';
    case Qt::Key_Backspace: return U'\b';
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return std::nullopt;
    default: break;
    }
    // Ctrl with a key is an editing shortcut (select all, copy, paste, cut,
    // undo); Ctrl with Alt is AltGr on some systems and types.
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier)) {
        return std::nullopt;
    }
    const QString text = key.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // Delete, Escape and the like carry a control character but type none.
    const char32_t typed = text.toUcs4().value(0);
    if (QChar::category(typed) == QChar::Other_Control) {
        return std::nullopt;
    }
    return typed;
}

bool ApplyKeyAction(KeyAction action, QWidget& field) {
    switch (action) {
    case KeyAction::Insert: return false;
    case KeyAction::Drop: return true;
    case KeyAction::FocusNext: break;
    }
    // Moves on exactly as Tab would.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &tab);
    return true;
}

bool IsFieldExit(const QEvent& event) {
    if (event.type() != QEvent::FocusOut) {
        return false;
    }
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace maischtakt
