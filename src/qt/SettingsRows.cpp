/*
 * Turns setting definitions into the widgets of a settings page. SettingsGroup makes a titled box
 * with a grid and passes both to AddSettingsRows, which gets a field from SettingWidget for each
 * row and places it. SettingWidget looks up the definition, lets MakeWidget choose the widget by
 * the setting's kind and names the result after the definition's control. No value is loaded and
 * no list is filled here; the widgets leave with their kind, size and, for sliders, range.
 */
#include "qt/SettingsRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "qt/Conversions.h"
#include "settings/SettingDefs.h"

namespace maischtakt {

namespace {

// Wide enough for a number of a few digits, in Arial as in wider fonts.
constexpr int kNumberWidth = 60;
constexpr int kPortWidth = 80;
constexpr int kNumberListWidth = 70;
constexpr int kSliderWidth = 160;
// A slider's marks, every ten steps.
constexpr int kSliderTickStep = 10;
// Lists of hundreds of entries open with a page of them, not a screen.
constexpr int kVisibleEntries = 20;

// The echo mode changes only what is drawn; text() still returns the password as typed. A width of
// 0 or less gives kNumberWidth, so a row that needs room for longer text has to bring its own.
QWidget* Edit(const SettingDef& def, int width, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    if (def.kind == SettingKind::Password) {
        edit->setEchoMode(QLineEdit::Password);
    }
    edit->setFixedWidth(width > 0 ? width : kNumberWidth);
    return edit;
}

// A width above 0 wins for both kinds of list. Without one, an editable list gets 80 pixels
// whatever its entries, since its branch is tested first, a list of numbers gets 70, and any other
// list follows its contents.
QWidget* List(const SettingDef& def, int width, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setMaxVisibleItems(kVisibleEntries);
    if (def.kind == SettingKind::EditableList) {
        box->setEditable(true);
        // Text typed into the field and confirmed with Enter stays in the field and does not
        // become a further entry of the list.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setFixedWidth(width > 0 ? width : kPortWidth);
    } else if (width > 0 || def.entries == EntryPattern::Numbers) {
        box->setFixedWidth(width > 0 ? width : kNumberListWidth);
    } else {
        // The box is still empty here, so its width has to follow the entries it receives later.
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    return box;
}

QWidget* Slider(const SettingDef& def, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(def.numbers.first, def.numbers.last);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(kSliderTickStep);
    slider->setPageStep(kSliderTickStep);
    slider->setFixedWidth(kSliderWidth);
    return slider;
}

// The caption reaches only a check box, and the width only edits and lists; a slider has its fixed
// width.
QWidget* MakeWidget(const SettingDef& def, const char* caption, int width, QWidget* parent) {
    switch (def.kind) {
    case SettingKind::List:
    case SettingKind::EditableList: return List(def, width, parent);
    case SettingKind::Flag: return new QCheckBox(QString::fromUtf8(caption), parent);
    case SettingKind::Slider: return Slider(def, parent);
    case SettingKind::Text:
    case SettingKind::Password:
    // These kinds leave the switch for the edit below it.
    case SettingKind::Constant: break;
    }
    return Edit(def, width, parent);
}

} // namespace

QLabel* NamedLabel(const char* text, std::optional<ControlId> control, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    if (control) {
        label->setObjectName(ObjectName(*control));
    }
    return label;
}

QWidget* SettingWidget(Setting setting, const char* caption, int width, QWidget* parent) {
    const SettingDef& def = SettingDefs::Of(setting);
    QWidget* widget = MakeWidget(def, caption, width, parent);
    widget->setObjectName(ObjectName(def.control));
    return widget;
}

int AddSettingsRows(QGridLayout& grid, std::span<const SettingsRow> rows, int row, QWidget* parent) {
    for (const SettingsRow& r : rows) {
        QWidget* field = SettingWidget(r.setting, r.label, r.width, parent);
        field->setToolTip(QString::fromUtf8(r.hint));
        if (qobject_cast<QCheckBox*>(field) != nullptr) {
            // The caption already shows the label, so the box spans the columns of label, field
            // and unit, and the row's unit and labelControl go unused.
            grid.addWidget(field, row, 0, 1, 3);
        } else {
            QLabel* label = NamedLabel(r.label, r.labelControl, parent);
            // The field shows and hides with its label.
            label->setBuddy(field);
            grid.addWidget(label, row, 0);
            grid.addWidget(field, row, 1);
            grid.addWidget(new QLabel(QString::fromUtf8(r.unit), parent), row, 2);
        }
        ++row;
    }
    return row;
}

QGroupBox* SettingsGroup(const char* title, std::span<const SettingsRow> rows, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(4);
    const int end = AddSettingsRows(*grid, rows, 0, group);
    // Column 3 and the line after the last row hold nothing; they take the spare room, which keeps
    // the fields packed at the top left when the group grows.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(end, 1);
    return group;
}

} // namespace maischtakt
