/*
 * Shows modal dialogs and turns their outcome into the program's own values. The message calls all
 * end in Ask and the two file calls in ChooseFile; each dialog is built on the stack, blocks in
 * exec and is then read out. The main window, once set, is the parent of the dialogs and the
 * reference point for placing message boxes and the list; without it Qt places them. Leaving a
 * file or list dialog without a choice gives nullopt.
 */
#include "qt/QtDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "qt/Conversions.h"
#include "qt/LayoutFont.h"
#include "qt/TitleRoom.h"

namespace maischtakt {

namespace {

// A message box sits 350 pixels right of and 250 pixels below the main
// window's top-left corner, in the window's font.
constexpr int kMessageLeft = 350;
constexpr int kMessageTop = 250;

// A message box takes its width from its layout, so the least width goes in there.
void KeepTitleRoom(QMessageBox& box) {
    // The spacer goes into a new last row across all columns and has no height, so it widens the
    // box without adding visible space. Should the layout not be a grid, the box keeps its own
    // width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(kDialogMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

} // namespace

void QtDialogs::ShowNotice(const std::string& text) {
    ShowQuestion(text, DialogKind::Information, DialogButtons::Ok, DialogAnswer::Ok);
}

// Left and top count from the main window's corner, not from the screen's, and have no effect
// while no main window is set.
void QtDialogs::ShowNoticeAt(const std::string& text, int left, int top) {
    Ask(text, DialogKind::Information, DialogButtons::Ok, DialogAnswer::Ok, QPoint(left, top));
}

DialogAnswer QtDialogs::ShowQuestion(const std::string& text, DialogKind kind, DialogButtons buttons,
                                     DialogAnswer defaultButton) {
    return Ask(text, kind, buttons, defaultButton, QPoint(kMessageLeft, kMessageTop));
}

DialogAnswer QtDialogs::Ask(const std::string& text, DialogKind kind, DialogButtons buttons, DialogAnswer defaultButton,
                            QPoint place) {
    QMessageBox box(window_);
    box.setObjectName(QStringLiteral("MessageDialog"));
    box.setIcon(kind == DialogKind::Warning ? QMessageBox::Warning : QMessageBox::Information);
    box.setWindowTitle(kind == DialogKind::Warning ? QStringLiteral("Warnung") : QStringLiteral("Information"));
    box.setText(ToQtLines(text));
    box.setFont(LayoutFont::At(LayoutFont::kPoints));
    KeepTitleRoom(box);
    // Buttons that are not added stay null. They cannot be mistaken for the clicked one below,
    // because a null clicked button returns first.
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    // With YesNo, every default other than No selects "Ja", also Ok or Closed. In the other case
    // the default passed in is not looked at, as there is only one button.
    if (buttons == DialogButtons::YesNo) {
        yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        // The default button also takes the focus, so Enter and Space both press it.
        box.setDefaultButton(defaultButton == DialogAnswer::No ? no : yes);
    } else {
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
    }
    // The place is added to the window's position: a window at (100, 80) puts a box with the
    // standard place (350, 250) at (450, 330).
    if (window_ != nullptr) {
        // Moving before exec keeps the box from centring itself.
        box.move(window_->pos() + place);
    }
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    // Esc and the window's close button count as a click on Qt's escape button, which is the lone
    // "OK" or else "Nein", the only button with the No role. Null is left for a box that ended
    // without any button.
    if (clicked == nullptr) {
        return DialogAnswer::Closed;
    }
    if (clicked == yes) {
        return DialogAnswer::Yes;
    }
    if (clicked == no) {
        return DialogAnswer::No;
    }
    return clicked == ok ? DialogAnswer::Ok : DialogAnswer::Closed;
}

std::optional<std::filesystem::path> QtDialogs::ChooseOpenFile(const FileChoice& choice) {
    return ChooseFile(choice, false);
}

std::optional<std::filesystem::path> QtDialogs::ChooseSaveFile(const FileChoice& choice) {
    return ChooseFile(choice, true);
}

// Serves both opening and saving: with save set, a name that does not exist yet is accepted,
// otherwise only an existing file. Empty fields of the choice leave Qt's own defaults in place.
std::optional<std::filesystem::path> QtDialogs::ChooseFile(const FileChoice& choice, bool save) {
    QFileDialog dialog(window_);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    // Qt's own dialog, so that its texts are the German ones everywhere.
    // Saving over a recipe asks nothing: the program says afterwards that
    // the recipe was overwritten.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setWindowTitle(save ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen"));
    if (!choice.initialFolder.empty()) {
        dialog.setDirectory(ToQString(choice.initialFolder));
    }
    const QString filter = ToQtFilter(choice.filter);
    if (!filter.isEmpty()) {
        dialog.setNameFilters(filter.split(QStringLiteral(";;")));
    }
    // The extension may come with or without its dot: ".rzt" and "rzt" both give "rzt". Qt appends
    // it to a typed name that has no extension.
    QString suffix = ToQString(choice.defaultExtension);
    while (suffix.startsWith(QLatin1Char('.'))) {
        suffix.remove(0, 1);
    }
    dialog.setDefaultSuffix(suffix);
    if (!choice.proposedName.empty()) {
        dialog.selectFile(ToQString(choice.proposedName));
    }
    // The emptiness check also protects constFirst below, which needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ToPath(dialog.selectedFiles().constFirst());
}

// The result is an index into items, so the rows must be added in the same order and the list must
// not be sorted.
std::optional<std::size_t> QtDialogs::ChooseFromList(const std::string& text, const std::vector<std::string>& items) {
    QDialog dialog(window_);
    dialog.setObjectName(QStringLiteral("ListDialog"));
    dialog.setWindowTitle(QStringLiteral("Auswahl"));
    dialog.setFont(LayoutFont::At(LayoutFont::kPoints));
    dialog.setMinimumWidth(kDialogMinimumWidth);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(ToQtLines(text), &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("ListDialogItems"));
    for (const std::string& item : items) {
        list->addItem(ToQString(item));
    }
    // An empty list has no row to select, so the current row stays at -1 and even "OK" returns
    // nullopt below.
    list->setCurrentRow(0);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The first press of a double click has already made its row the current one, so accepting is
    // enough to pick it.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    if (window_ != nullptr) {
        dialog.move(window_->pos() + QPoint(kMessageLeft, kMessageTop));
    }
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(list->currentRow());
}

// Reads the parts in pairs of description and patterns: "Bilder|*.png;*.jpg" becomes "Bilder
// (*.png *.jpg)". A last part without a partner is dropped, and an empty filter has no pair at
// all, so the result is empty.
QString QtDialogs::ToQtFilter(const std::string& filter) {
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns =
            parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).trimmed();
        const QString inParentheses = QStringLiteral("(%1)").arg(patterns);
        // A description that already ends in its patterns, such as "Rezepte (*.rzt)" with "*.rzt",
        // is kept as it is, so they do not appear twice. The trimming removes the leading space
        // when the description is empty.
        filters << (description.endsWith(inParentheses)
                        ? description
                        : QStringLiteral("%1 %2").arg(description, inParentheses).trimmed());
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace maischtakt
