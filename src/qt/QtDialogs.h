#pragma once

#include <QPoint>
#include <QString>

#include "platform/Dialogs.h"

class QWidget;

namespace maischtakt {

// The program's modal dialogs as Qt message boxes and file dialogs. They
// run a nested event loop, so the timers keep firing while one is open.
class QtDialogs : public Dialogs {
public:
    // The main window the dialogs are placed against; none before it exists.
    void SetMainWindow(QWidget* window) { window_ = window; }

    void ShowNotice(const std::string& text) override;
    void ShowNoticeAt(const std::string& text, int left, int top) override;
    DialogAnswer ShowQuestion(const std::string& text, DialogKind kind, DialogButtons buttons,
                              DialogAnswer defaultButton) override;
    std::optional<std::filesystem::path> ChooseOpenFile(const FileChoice& choice) override;
    std::optional<std::filesystem::path> ChooseSaveFile(const FileChoice& choice) override;
    // A list to pick from with "OK" and "Abbrechen"; a double click picks too.
    std::optional<std::size_t> ChooseFromList(const std::string& text, const std::vector<std::string>& items) override;

    // "Rezepte|*.rzt|Alle|*.*" as a Qt name filter list "Rezepte (*.rzt);;Alle (*.*)".
    static QString ToQtFilter(const std::string& filter);

private:
    DialogAnswer Ask(const std::string& text, DialogKind kind, DialogButtons buttons, DialogAnswer defaultButton,
                     QPoint place);
    std::optional<std::filesystem::path> ChooseFile(const FileChoice& choice, bool save);

    QWidget* window_ = nullptr;
};

} // namespace maischtakt
