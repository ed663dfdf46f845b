#pragma once

#include <functional>
#include <vector>

#include <QObject>

class QWidget;

namespace maischtakt {

class SettingsModel;
class SettingsFields;
struct SettingDef;

// Binds the widgets that show settings, found by their objectName, to the
// settings model: it renders the model's values into them and passes the
// brewer's changes to the settings fields. Widgets of the window state are
// rendered elsewhere; a check box that is both gets its check from here.
class SettingsBinder : public QObject {
    Q_OBJECT
public:
    // afterEvent runs after every change the brewer makes, to render the window.
    SettingsBinder(QWidget& root, const SettingsModel& settings, SettingsFields& fields,
                   std::function<void()> afterEvent, QObject* parent);

    void Render();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QWidget* widget;
        const SettingDef* def;
    };
    void Bind(QWidget* widget, const SettingDef& def);
    template <typename Change>
    void Handle(Change change);

    const SettingsModel& settings_;
    SettingsFields& fields_;
    std::function<void()> afterEvent_;
    std::vector<Binding> bindings_;
};

} // namespace maischtakt
