#pragma once

#include <cstdint>
#include <filesystem>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "VirtualTimeWindow.h"

class QLineEdit;
class QTableView;

// The window over the standard recipe below, every page built as if opened
// once, so that what a test watches is the window at rest. Time moves only
// by Run.
struct Rig : VirtualTimeWindow {
    // prepare changes the installation further; link, when given, takes the
    // place of the rig's fake port.
    explicit Rig(const Prepare& prepare = {}, maischtakt::UdpPort* link = nullptr);

    QTableView* Grid() const;
    QString Cell(int row, int column) const;
    void Click(const char* button) const;
    bool Enabled(const char* name) const;
    bool Shown(const char* name) const;

    // The standard recipe the window starts with: a mash-in, two rests and
    // the mash-out, as the presets give them.
    static void WriteStandardRecipe(const std::filesystem::path& file);

    // A popup item of the grid, by its caption.
    void Menu(const QString& caption) const;
    void Run(std::uint64_t ms);
    QPoint CellCentre(int row, int column) const;

    // Drags a row by its column 0 with the mouse, as the brewer does.
    void Drag(int from, int to) const;
    QString Names() const;

    void Screenshot(const char* file) const;
};

// What is cut off on a page: each shown widget that reaches beyond the page
// or is squeezed below the size its text needs.
QStringList CutOff(QWidget* page);

// Types over the whole content of a field, as a brewer who selects it first.
void TypeInto(QLineEdit* edit, const QString& text);

// Runs once the modal dialog that the next call opens is on screen.
template <typename Inspect>
void WhenModal(Inspect inspect) {
    QTimer::singleShot(0, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        inspect(modal);
    });
}
