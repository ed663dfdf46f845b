#pragma once

#include <functional>
#include <vector>

#include <QObject>

class QLabel;
class QLineEdit;
class QWidget;

namespace maischtakt {

class SettingsModel;
class SettingsFields;
struct SettingDef;

// Binds the widgets that show settings, found by their objectName, to the
// settings model: it renders the model's values into them and passes the
// brewer's changes to the settings fields. Widgets of the window state are
// rendered elsewhere; a check box that is both gets its check from here. A
// field whose label (its buddy) the window hides is hidden with it.
class SettingsBinder : public QObject {
    Q_OBJECT
public:
    // afterEvent runs after every change the brewer makes, to render the window.
    SettingsBinder(const SettingsModel& settings, SettingsFields& fields, std::function<void()> afterEvent,
                   QObject* parent);

    // Binds the widgets below root and renders them: a
    // page built later is bound when it is built.
    void Bind(QWidget& root);

    void Render();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QWidget* widget;
        // The text of an edit or an editable list; none for other widgets.
        QLineEdit* edit;
        const SettingDef* def;
    };
    void BindSetting(QWidget* widget, const SettingDef& def);
    void BindText(QWidget* widget, QLineEdit* edit, const SettingDef& def);
    void RenderOne(const Binding& binding) const;
    template <typename Change>
    void Handle(Change change);

    const SettingsModel& settings_;
    SettingsFields& fields_;
    std::function<void()> afterEvent_;
    std::vector<Binding> bindings_;
    std::vector<QLabel*> labels_;
};

} // namespace maischtakt
