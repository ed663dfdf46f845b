#pragma once

#include <optional>
#include <span>

#include "settings/Setting.h"
#include "window/ControlId.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace maischtakt {

// One row of a settings page: a label, the control of a setting and its unit.
// A check box carries its label as its caption.
struct SettingsRow {
    const char* label;
    Setting setting;
    const char* unit = "";
    // Lines separated by "\n".
    const char* hint = "";
    // The label's own control, where the window shows and hides it.
    std::optional<ControlId> labelControl = std::nullopt;
    // Width of the field in pixels; 0 leaves it to the kind of field.
    int width = 0;
};

// The widget of the setting, as its kind asks: an edit (hidden for a
// password), a list, an editable list, a check box with the caption, or a
// slider. It carries the name of the setting's control, so the settings
// binder finds it.
QWidget* SettingWidget(Setting setting, const char* caption, int width, QWidget* parent);

// Puts the rows into the grid from row on, in the columns label, field and
// unit; returns the next free row.
int AddSettingsRows(QGridLayout& grid, std::span<const SettingsRow> rows, int row, QWidget* parent);

// A group box of rows under the title.
QGroupBox* SettingsGroup(const char* title, std::span<const SettingsRow> rows, QWidget* parent);

// A label, named after its control where it has one.
QLabel* NamedLabel(const char* text, std::optional<ControlId> control, QWidget* parent);

} // namespace maischtakt
