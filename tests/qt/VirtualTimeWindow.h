#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <QAnyStringView>
#include <QTemporaryDir>
#include <QWidget>

#include "kbh/SqliteKbhDatabase.h"
#include "platform/FakeHttpPort.h"
#include "platform/RecordingBrowser.h"
#include "platform/FakeUdpPort.h"
#include "platform/RecordingSoundPort.h"
#include "platform/Scheduler.h"
#include "platform/ScriptedDialogs.h"
#include "platform/VirtualClock.h"
#include "qt/LayoutFont.h"
#include "qt/MainWindow.h"
#include "recipes/BeerXmlReader.h"
#include "settings/InMemoryCredentialStore.h"
#include "ui/MainForm.h"

// The program's window, shown, over a form that has started up silently in a
// fresh installation folder with the program's data files. The form runs on
// virtual time: nothing happens until the scheduler is run. Its device link
// goes to udp, or to link when one is given.
struct VirtualTimeWindow {
    using Prepare = std::function<void(const std::filesystem::path& install)>;

    // prepare may change the installation before the form starts up; link
    // must outlive the window.
    explicit VirtualTimeWindow(const Prepare& prepare = {}, maischtakt::UdpPort* link = nullptr);

    // The font the program loads at start-up, from the build's installation
    // folder; fatal when it is not there. A test program makes it once,
    // before its first window.
    static std::unique_ptr<maischtakt::LayoutFont> LoadTheProgramsFont();

    // What the page "Netzwerk" draws with, linked into the test program
    // rather than loaded from the program's libraries.
    static maischtakt::NetworkPageParts LinkedNetworkParts();

    // Lets the posted paints and layout requests through, as the event loop
    // does between two timer runs. A window just shown takes about seven
    // rounds until its nested layouts have settled.
    static void Settle();

    // The window with every tab page built, as it is once the brewer has
    // opened each: for a look at widgets of pages not opened.
    maischtakt::MainWindow& AllPages() const;

    // The widget of that name, on whichever page; fatal when there is none.
    template <typename Widget = QWidget>
    Widget* Find(QAnyStringView name) const {
        auto* widget = AllPages().findChild<Widget*>(name.toString());
        if (widget == nullptr) {
            qFatal("no widget %s", qPrintable(name.toString()));
        }
        return widget;
    }

    QTemporaryDir dir;
    maischtakt::VirtualClock clock;
    maischtakt::Scheduler scheduler{clock};
    maischtakt::ScriptedDialogs dialogs;
    maischtakt::InMemoryCredentialStore credentials;
    maischtakt::FakeUdpPort udp;
    maischtakt::RecordingSoundPort sound;
    maischtakt::FakeHttpPort http;
    maischtakt::RecordingBrowser browser;
    // The readers the program loads from their libraries, linked in here.
    maischtakt::SqliteKbhDatabase kbhDatabase{dialogs};
    maischtakt::BeerXmlReader beerXml;
    std::unique_ptr<maischtakt::MainForm> form;
    std::unique_ptr<maischtakt::MainWindow> window;
};
