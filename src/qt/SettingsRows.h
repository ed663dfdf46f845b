#pragma once

#include <span>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace maischtakt {

// One row of a settings page: a label, the control of a setting and its unit.
// A check box carries its label as its caption.
struct SettingsRow {
    const char* label;
    const char* control;
    const char* unit = "";
    // Lines separated by "\n".
    const char* hint = "";
    // The label's own control name, where the window shows and hides it.
    const char* labelName = "";
    // Width of the field in pixels; 0 leaves it to the kind of field.
    int width = 0;
};

// The widget of the setting shown by the control, as its kind asks: an edit
// (hidden for a password), a list, an editable list, a check box with the
// caption, or a slider. It carries the control's name, so the settings binder
// finds it.
QWidget* SettingWidget(const char* control, const char* caption, int width, QWidget* parent);

// Puts the rows into the grid from row on, in the columns label, field and
// unit; returns the next free row.
int AddSettingsRows(QGridLayout& grid, std::span<const SettingsRow> rows, int row, QWidget* parent);

// A group box of rows under the title.
QGroupBox* SettingsGroup(const char* title, std::span<const SettingsRow> rows, QWidget* parent);

// A label named after its control.
QLabel* NamedLabel(const char* text, const char* name, QWidget* parent);

} // namespace maischtakt
