#pragma once

#include <functional>

#include <QWidget>

#include "window/ControlId.h"

class QLineEdit;
class QPlainTextEdit;
class QScrollBar;

namespace maischtakt {

class MainForm;
class WindowState;

// The tab page "KBH Rezept Import": database, filter, the Sud's position,
// ID and name, the scroll bar through the Suds, the preview "Maische-Plan",
// the stirrer options and the three import buttons. Its controls carry the
// form's names; the window's renderer shows their state, the page itself
// the preview and passes the brewer's actions to the form's KBH page.
class KbhImportPage : public QWidget {
    Q_OBJECT
public:
    // sync renders the window after each action.
    KbhImportPage(MainForm& form, std::function<void()> sync, QWidget* parent = nullptr);

    // The preview, when it changed.
    void Render(const WindowState& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* ReadOnlyField(ControlId id, int width);
    QLineEdit* SecondsField(ControlId id);
    void Connect();
    template <typename Handler>
    void Handle(Handler handler);

    MainForm& form_;
    std::function<void()> sync_;
    QPlainTextEdit* preview_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
};

} // namespace maischtakt
