#include "qt/SettingsBinder.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "qt/Conversions.h"
#include "qt/FieldKeys.h"
#include "settings/SettingDefs.h"
#include "settings/SettingsModel.h"
#include "ui/SettingsFields.h"

namespace maischtakt {

SettingsBinder::SettingsBinder(QWidget& root, const SettingsModel& settings, SettingsFields& fields,
                               std::function<void()> afterEvent, QObject* parent)
    : QObject(parent), settings_(settings), fields_(fields), afterEvent_(std::move(afterEvent)) {
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        const std::string name = ToStdString(widget->objectName());
        if (name.empty()) {
            continue;
        }
        if (const SettingDef* def = SettingDefs::FindByControl(name)) {
            Bind(widget, *def);
        }
    }
    Render();
}

template <typename Change>
void SettingsBinder::Handle(Change change) {
    change();
    afterEvent_();
}

void SettingsBinder::Bind(QWidget* widget, const SettingDef& def) {
    const Setting setting = def.id;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textEdited, this, [this, setting](const QString& text) {
            Handle([&] { fields_.OnTextChanged(setting, ToStdString(text)); });
        });
        edit->installEventFilter(this);
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        for (const std::string& entry : SettingDefs::Entries(def)) {
            box->addItem(QString::fromStdString(entry));
        }
        connect(box, &QComboBox::activated, this, [this, setting, box](int index) {
            Handle([&] { fields_.OnSelected(setting, ToStdString(box->itemText(index))); });
        });
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        connect(check, &QCheckBox::clicked, this,
                [this, setting](bool checked) { Handle([&] { fields_.OnChecked(setting, checked); }); });
    } else {
        return;
    }
    bindings_.push_back({widget, &def});
}

void SettingsBinder::Render() {
    for (const Binding& binding : bindings_) {
        const QSignalBlocker quiet(binding.widget);
        const Setting setting = binding.def->id;
        if (auto* edit = qobject_cast<QLineEdit*>(binding.widget)) {
            const QString text = QString::fromStdString(settings_.Value(setting));
            if (edit->text() != text) {
                edit->setText(text);
            }
        } else if (auto* box = qobject_cast<QComboBox*>(binding.widget)) {
            const auto selection = settings_.Selection(setting);
            box->setCurrentIndex(selection ? static_cast<int>(*selection) : -1);
        } else if (auto* check = qobject_cast<QCheckBox*>(binding.widget)) {
            check->setChecked(settings_.Checked(setting));
        }
    }
}

bool SettingsBinder::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    const auto bound = std::find_if(bindings_.begin(), bindings_.end(),
                                    [edit](const Binding& binding) { return binding.widget == edit; });
    if (bound == bindings_.end()) {
        return false;
    }
    const Setting setting = bound->def->id;
    if (event->type() == QEvent::KeyPress) {
        const auto typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
        return typed && ApplyKeyAction(fields_.FilterKey(setting, *typed), *edit);
    }
    if (IsFieldExit(*event)) {
        Handle([&] { fields_.OnFieldExit(setting); });
    }
    return false;
}

} // namespace maischtakt
