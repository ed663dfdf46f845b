#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "platform/Scheduler.h"
#include "platform/SystemClock.h"
#include "qt/Conversions.h"
#include "qt/BeerXmlLibrary.h"
#include "qt/GermanLocale.h"
#include "qt/GuardApplication.h"
#include "qt/KbhLibrary.h"
#include "qt/KeychainStore.h"
#include "qt/LayoutFont.h"
#include "qt/LazyHttpPort.h"
#include "qt/LazyLocalAddresses.h"
#include "qt/LazyWebServerPort.h"
#include "qt/QtBrowser.h"
#include "qt/LogChartLibrary.h"
#include "qt/MainWindow.h"
#include "qt/MqttClientLibrary.h"
#include "qt/NetworkLibrary.h"
#include "qt/PictureFile.h"
#include "qt/QrCodeLibrary.h"
#include "qt/QtDialogs.h"
#include "qt/QtGuardProcess.h"
#include "platform/FileInstanceLock.h"
#include "qt/QtSoundPort.h"
#include "qt/QtTimerDriver.h"
#include "qt/QtUdpPort.h"
#include "qt/TerminationSignals.h"
#include "settings/DeferredCredentialStore.h"
#include "settings/InstallDirResolver.h"
#include "settings/PasswordFile.h"
#include "ui/InstanceGuard.h"
#include "remote/MqttCommandTopic.h"
#include "ui/MainForm.h"

namespace {

constexpr const char* kUsage = "Usage: maischtakt [--help]\n"
                               "\n"
                               "The brewing controller's window. At its start it starts its guard, the same\n"
                               "program as \"maischtakt --guard\" without a window, which switches every output\n"
                               "off when the program dies or hangs for 15 s; only the program itself starts it.\n";

} // namespace

int main(int argc, char* argv[]) {
    using namespace maischtakt;

    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "--guard") {
        return GuardApplication::Run(argc, argv, MAISCHTAKT_LIB_FROM_BIN);
    }
    if (mode == "--help" || mode == "-h") {
        std::cout << kUsage;
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Maischtakt"));
    // Ties the windows to the menu entry, so desktops show its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.maischtakt.Maischtakt"));
    QIcon icon(PictureFile::Read(QStringLiteral(":/icons/de.maischtakt.Maischtakt-256.png")));
    icon.addPixmap(PictureFile::Read(QStringLiteral(":/icons/de.maischtakt.Maischtakt-32.png")));
    QApplication::setWindowIcon(icon);
    const GermanLocale german(application);

    // The program's own folder when it is a writable installation, else the
    // user's data folder, filled from the files next to the program or, for
    // an installed program, from its share folder.
    const std::filesystem::path programDir = ToPath(QCoreApplication::applicationDirPath());
    const std::filesystem::path installedData = (programDir / MAISCHTAKT_DATA_FROM_BIN).lexically_normal();
    const LayoutFont layoutFont(
        {ToQString(programDir / LayoutFont::kFolder), ToQString(installedData / LayoutFont::kFolder)});
    std::vector<std::string> copyFailures;
    const InstallDir installDir = InstallDirResolver::Resolve(
        {programDir, InstallDirResolver::HoldsInstallation(installedData) ? installedData : programDir,
         InstallDirResolver::UserDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))},
        copyFailures);

    // Everything lives on this stack frame for the whole run, in the order
    // each part needs the ones before it.
    QtDialogs dialogs;
    // The folder is this run's before any of its files is read or written;
    // a second start on it ends here.
    FileInstanceLock instanceLock;
    if (!InstanceGuard(instanceLock, dialogs).Claim(installDir.Path())) {
        return 0;
    }
    SystemClock clock;
    Scheduler scheduler(clock);
    // Passwords live in the platform's credential store; without one, in a
    // file in the data folder (the user's own for an installed program) that
    // only they can read, and the message log says where. The store is
    // reached when a password is first needed, not at every start.
    PasswordFile passwordFile(installDir.Path() / PasswordFile::kFileName);
    KeychainStore credentials(QStringLiteral("Maischtakt"), passwordFile);
    // Passwords that the start reads from Setup.txt wait here, and in the
    // file, until the window shows: the start loads no store for them.
    DeferredCredentialStore heldPasswords(credentials);
    // The program's own libraries, each loaded when its part is first needed:
    // beside the program, or in its library folder when installed.
    const std::vector<std::filesystem::path> libraryFolders{programDir,
                                                            (programDir / MAISCHTAKT_LIB_FROM_BIN).lexically_normal()};
    // The controller device's sockets and the alarm sounds.
    QtUdpPort udp;
    QtSoundPort sound(libraryFolders);
    // Qt Network, loaded when the settings first need it: Tasmota devices,
    // Edimax plugs and the version check over HTTP, the web view, this
    // machine's addresses on the page "Netzwerk".
    NetworkLibrary network(libraryFolders);
    LazyHttpPort http(network);
    // The download page of the version check and the help's web links.
    QtBrowser browser;
    // The guard process that switches every output off behind a program that died or hangs.
    QtGuardProcess guardProcess(ToPath(QCoreApplication::applicationFilePath()));
    MainForm form(clock, scheduler, dialogs, heldPasswords, udp, sound, http, browser, installDir.Path());
    form.PasswordMove().HoldIn(heldPasswords);
    // The readers of KBH databases and BeerXML files, loaded from their
    // libraries when the page "KBH Rezept Import" or an import first needs them.
    KbhLibrary kbhReader(dialogs, libraryFolders);
    BeerXmlLibrary beerXmlReader(libraryFolders);
    form.AttachReaders(kbhReader, beerXmlReader);
    // Said when the store is first needed: a password in the settings file
    // moved after the window shows, the settings page that shows one, or an
    // Edimax plug in use.
    credentials.SetFallbackReport([&form, &passwordFile] {
        form.AppendMessage("Kein Passwortspeicher erreichbar: Passwörter liegen in " + passwordFile.Path().string() +
                           ", nur für diesen Benutzer lesbar.");
    });
    const bool started = form.FormCreate();
    for (const std::string& failure : copyFailures) {
        form.AppendMessage(failure);
    }
    if (!started) {
        return 0;
    }
    form.Guard().Attach(guardProcess);
    // The web view in the home network, while the page "Netzwerk" switches it on.
    LazyWebServerPort webServer(network);
    form.ServeWebView(webServer);
    // The MQTT broker of the page "Netzwerk", on the window's event loop; its
    // library is loaded when MQTT is first on.
    MqttClientLibrary mqtt(libraryFolders, MqttCommandTopic::kMaxPayloadBytes);
    form.Mqtt().Attach(mqtt);

    // The charts' library, loaded when the page "Log Auswertung" is first opened.
    LogChartLibrary charts(libraryFolders);
    // The QR code's library, loaded when the page "Netzwerk" first draws the web view's link.
    QrCodeLibrary qrCode(libraryFolders);
    MainWindow window(
        form, [&charts](QWidget* parent) { return charts.MakePage(parent); },
        NetworkPageParts{[&qrCode](const std::string& text, int side) { return qrCode.Draw(text, side); },
                         [&network] { return std::make_unique<LazyLocalAddresses>(network); }});
    // A shutdown, a logout, Ctrl+C or `kill` end the program as closing the
    // window does, without its question.
    const TerminationSignals termination(
        application, [&window] { window.EndWithoutQuestion(); }, [&window] { window.SessionEnding(); });
    dialogs.SetMainWindow(&window);
    QtTimerDriver driver(scheduler, [&window] { window.Sync(); });
    // What the device's datagrams changed shows within a moment, rendered
    // once for many datagrams.
    QObject::connect(&udp, &QtUdpPort::DatagramsHandled, &window, &MainWindow::SyncSoon);
    // So does what a command on the broker changed.
    QObject::connect(&mqtt, &MqttClientLibrary::Handled, &window, &MainWindow::SyncSoon);
    window.show();
    QTimer::singleShot(0, &window, [&form] { form.WindowShown(); });
    return QApplication::exec();
}
