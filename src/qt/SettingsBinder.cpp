/*
 * Connects settings widgets with their settings in both directions. Bind matches widgets to
 * settings by name, fills lists, connects signals and records a Binding for each; Render writes
 * the model's values into the widgets through these records. Changes by the user pass through
 * Handle, which calls the settings fields and then afterEvent_. Key and focus events of text
 * widgets arrive in eventFilter. Widgets are kept as plain pointers, so they must stay alive as
 * long as Render is called.
 */
#include "qt/SettingsBinder.h"

#include <algorithm>

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "qt/Conversions.h"
#include "qt/FieldKeys.h"
#include "settings/SettingDefs.h"
#include "settings/SettingsModel.h"
#include "ui/SettingsFields.h"

namespace maischtakt {

namespace {

// The field got the focus from another control of the window.
bool IsFieldEnter(const QEvent& event) {
    // A closing popup or a window becoming active again returns the focus to a field the user had
    // not left for another control, so neither counts as entering.
    if (event.type() != QEvent::FocusIn) {
        return false;
    }
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace

SettingsBinder::SettingsBinder(const SettingsModel& settings, SettingsFields& fields, std::function<void()> afterEvent,
                               QObject* parent)
    : QObject(parent), settings_(settings), fields_(fields), afterEvent_(std::move(afterEvent)) {}

void SettingsBinder::Bind(QWidget& root) {
    // The search covers all levels below root but not root itself. Binding the same widgets twice
    // would connect their signals twice, so each part of the window is to be bound once.
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        const std::string name = ToStdString(widget->objectName());
        if (name.empty()) {
            continue;
        }
        if (const SettingDef* def = SettingDefs::FindByControl(name)) {
            BindSetting(widget, *def);
        }
    }
    for (QLabel* label : root.findChildren<QLabel*>()) {
        const bool named = !label->objectName().isEmpty();
        if (named && label->buddy() != nullptr) {
            labels_.push_back(label);
        }
    }
    Render();
}

template <typename Change>
void SettingsBinder::Handle(Change change) {
    // The change comes first, so that the rendering in afterEvent_ shows its result.
    change();
    afterEvent_();
}

void SettingsBinder::BindText(QWidget* widget, QLineEdit* edit, const SettingDef& def) {
    const Setting setting = def.id;
    // textEdited is emitted for the user's edits only, not for setText, so rendering does not come
    // back as a change. The setting is captured by value because the handler outlives this call.
    connect(edit, &QLineEdit::textEdited, this, [this, setting](const QString& text) {
        Handle([&] { fields_.OnTextChanged(setting, ToStdString(text)); });
    });
    // An editable list takes the focus and the keys for its edit.
    widget->installEventFilter(this);
    // eventFilter looks the binding up by widget, which for an editable list is the list and not
    // its edit.
    bindings_.push_back({widget, edit, &def});
}

void SettingsBinder::BindSetting(QWidget* widget, const SettingDef& def) {
    const Setting setting = def.id;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        BindText(edit, edit, def);
        return;
    }
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        for (const std::string& entry : SettingDefs::Entries(def)) {
            box->addItem(QString::fromStdString(entry));
        }
        if (box->isEditable()) {
            // A chosen entry counts as typed.
            connect(box, &QComboBox::activated, this, [this, setting, box](int index) {
                Handle([&] { fields_.OnTextChanged(setting, ToStdString(box->itemText(index))); });
            });
            BindText(box, box->lineEdit(), def);
            return;
        }
        // activated is emitted for the user's choice only, not for setCurrentIndex.
        connect(box, &QComboBox::activated, this, [this, setting, box](int index) {
            Handle([&] { fields_.OnSelected(setting, ToStdString(box->itemText(index))); });
        });
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        connect(check, &QCheckBox::clicked, this,
                [this, setting](bool checked) { Handle([&] { fields_.OnChecked(setting, checked); }); });
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        // valueChanged is also emitted by setValue, so here it is the signal blocker in RenderOne
        // that keeps rendering from being taken for a change. The position travels as text: 40
        // arrives as "40".
        connect(slider, &QAbstractSlider::valueChanged, this, [this, setting](int position) {
            Handle([&] { fields_.OnTextChanged(setting, std::to_string(position)); });
        });
    } else {
        // A widget of another kind stays unbound, even when its name belongs to a setting.
        return;
    }
    bindings_.push_back({widget, nullptr, &def});
}

void SettingsBinder::Render() {
    for (const Binding& binding : bindings_) {
        RenderOne(binding);
    }
    for (QLabel* label : labels_) {
        QWidget* field = label->buddy();
        // isHidden tells whether the widget itself was hidden, so a page that is not showing does
        // not hide its fields. The field also comes back when its label does.
        if (field->isHidden() != label->isHidden()) {
            field->setHidden(label->isHidden());
        }
    }
}

void SettingsBinder::RenderOne(const Binding& binding) const {
    const QSignalBlocker quiet(binding.widget);
    const Setting setting = binding.def->id;
    const QString text = QString::fromStdString(settings_.Value(setting));
    if (QLineEdit* edit = binding.edit) {
        const QSignalBlocker quietEdit(edit);
        // Rendering can follow every typed character, and setText would put the cursor at the end,
        // so an edit that already shows the value is left alone.
        if (edit->text() != text) {
            edit->setText(text);
        }
    } else if (auto* box = qobject_cast<QComboBox*>(binding.widget)) {
        const auto selection = settings_.Selection(setting);
        // Without a selection in the model, index -1 leaves the list showing no entry.
        box->setCurrentIndex(selection ? static_cast<int>(*selection) : -1);
    } else if (auto* check = qobject_cast<QCheckBox*>(binding.widget)) {
        check->setChecked(settings_.Checked(setting));
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(binding.widget)) {
        slider->setValue(settings_.Position(setting));
    }
}

bool SettingsBinder::eventFilter(QObject* watched, QEvent* event) {
    const auto bound = std::find_if(bindings_.begin(), bindings_.end(),
                                    [watched](const Binding& binding) { return binding.widget == watched; });
    if (bound == bindings_.end()) {
        return QObject::eventFilter(watched, event);
    }
    const Setting setting = bound->def->id;
    if (event->type() == QEvent::KeyPress) {
        const auto typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
        // Returning true keeps the key from the widget. A key press that yields no typed character
        // goes through to it.
        return typed && ApplyKeyAction(fields_.FilterKey(setting, *typed), *bound->widget);
    }
    if (IsFieldEnter(*event)) {
        // Focus events are only observed: the false returned below lets the widget handle them as
        // usual.
        Handle([&] { fields_.OnFieldEnter(setting); });
    } else if (IsFieldExit(*event)) {
        Handle([&] { fields_.OnFieldExit(setting); });
    }
    return false;
}

} // namespace maischtakt
