/*
 * Builds the test window in the order its parts depend on each other: installation folder, then
 * form, then window. The helpers supply the linked-in parts, the font, and ways to bring the
 * window into a settled or fully built state.
 */
#include "VirtualTimeWindow.h"

#include <QApplication>
#include <QTabWidget>

#include "qt/QrCode.h"
#include "qt/QtLocalAddresses.h"

// The copy into the temporary folder gives each window files of its own to change. Setup.txt must
// not be among the data files, since copy_file throws on an existing target. The prepare step
// comes after the copying, so it can replace any of these files, and before FormCreate. A question
// or notice during start-up is fatal.
VirtualTimeWindow::VirtualTimeWindow(const Prepare& prepare, maischtakt::UdpPort* link) {
    const std::filesystem::path install(dir.path().toStdString());
    std::filesystem::copy(MAISCHTAKT_DATA_DIR, install, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(install / "log");
    std::filesystem::copy_file(install / "Setup" / "Standard_Setup.txt", install / "Setup" / "Setup.txt");
    if (prepare) {
        prepare(install);
    }
    form = std::make_unique<maischtakt::MainForm>(clock, scheduler, dialogs, credentials, link != nullptr ? *link : udp,
                                                  sound, http, browser, install);
    form->AttachReaders(kbhDatabase, beerXml);
    if (!form->FormCreate() || !dialogs.questions.empty() || !dialogs.notices.empty()) {
        qFatal("the start-up did not go through silently");
    }
    window = std::make_unique<maischtakt::MainWindow>(*form, &maischtakt_make_log_chart_page, LinkedNetworkParts());
    window->show();
}

maischtakt::NetworkPageParts VirtualTimeWindow::LinkedNetworkParts() {
    return {&maischtakt::QrCodePixmap, [] { return std::make_unique<maischtakt::QtLocalAddresses>(); }};
}

std::unique_ptr<maischtakt::LayoutFont> VirtualTimeWindow::LoadTheProgramsFont() {
    auto font = std::make_unique<maischtakt::LayoutFont>(QStringList{QStringLiteral(MAISCHTAKT_FONT_DIR)});
    if (font->Folder() != QStringLiteral(MAISCHTAKT_FONT_DIR) || !font->InUse()) {
        qFatal("the window's font is not in %s", MAISCHTAKT_FONT_DIR);
    }
    return font;
}

void VirtualTimeWindow::Settle() {
    // Handling one round of events can post new ones, so a single call would not be enough.
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
    }
}

maischtakt::MainWindow& VirtualTimeWindow::AllPages() const {
    const int pages = window->findChild<QTabWidget*>(QStringLiteral("PageTabs"))->count();
    for (int page = 0; page < pages; ++page) {
        window->Page(page);
    }
    return *window;
}
