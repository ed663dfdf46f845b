// A flood at the real socket while a process runs in the window on the
// simulation slider: 10 000 datagrams a second for 10 s into the IN port.
// Reports how late a 100 ms timer of the program's scheduler fires (the
// regulation tick's interval, driven like it by the window's event loop),
// how many datagrams were handled and the program's memory before and after.
// Run by hand: udp_flood_bench [seconds] [datagrams per second] [memo]; with
// "memo" the settings page with the message log is shown during the flood,
// otherwise the process page, as while brewing.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "CountingUdpPort.h"
#include "FloodSender.h"
#include "platform/FakeHttpPort.h"
#include "platform/RecordingBrowser.h"
#include "platform/RecordingSoundPort.h"
#include "platform/Scheduler.h"
#include "platform/ScriptedDialogs.h"
#include "platform/SystemClock.h"
#include "qt/GermanLocale.h"
#include "qt/MainWindow.h"
#include "qt/QtTimerDriver.h"
#include "qt/QrCode.h"
#include "qt/QtLocalAddresses.h"
#include "qt/QtUdpPort.h"
#include "settings/InMemoryCredentialStore.h"
#include "ui/MainForm.h"

namespace {

using namespace maischtakt;
using Steady = std::chrono::steady_clock;

constexpr std::uint16_t kInPort = 5001;
constexpr std::uint32_t kTickMs = 100;
constexpr int kQuietMs = 3000;
constexpr int kDrainMs = 1000;

// The installation with the program's data files, set up for a device on
// this machine: the status datagram goes to 127.0.0.1, readings come in on
// kInPort.
std::filesystem::path LayOutInstallation(const QTemporaryDir& dir) {
    const std::filesystem::path install(dir.path().toStdString());
    std::filesystem::copy(MAISCHTAKT_DATA_DIR, install, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(install / "log");
    std::ifstream standard(install / "Setup" / "Standard_Setup.txt", std::ios::binary);
    std::stringstream text;
    text << standard.rdbuf();
    std::string settings = text.str();
    const auto replace = [&settings](const std::string& from, const std::string& to) {
        const auto at = settings.find(from);
        if (at == std::string::npos) {
            std::fprintf(stderr, "no line %s in the standard settings\n", from.c_str());
            std::exit(1);
        }
        settings.replace(at, from.size(), to);
    };
    replace("Arduino-IP-Port-Nummer;192.168.178.255", "Arduino-IP-Port-Nummer;127.0.0.1");
    replace("Arduino-UDP-Port-IN;5001", "Arduino-UDP-Port-IN;" + std::to_string(kInPort));
    std::ofstream(install / "Setup" / "Setup.txt", std::ios::binary) << settings;
    return install;
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// How late each run of a 100 ms timer comes after its due time, in µs. The
// due times follow the scheduler's rule: one interval after the last due
// time, or after now when a stall skipped it.
class TickProbe {
public:
    TickProbe(Scheduler& scheduler, Steady::time_point clockStart)
        : clockStart_(clockStart), clock_(scheduler.GetClock()), due_(clock_.ElapsedMs() + kTickMs) {
        scheduler.AddTimer("FloodBenchTick", kTickMs, true, [this] { Fire(); });
    }

    std::vector<double> lateness;
    bool recording = false;

private:
    void Fire() {
        const auto dueAt = clockStart_ + std::chrono::milliseconds(due_);
        if (recording) {
            lateness.push_back(std::chrono::duration<double, std::micro>(Steady::now() - dueAt).count());
        }
        const std::uint64_t now = clock_.ElapsedMs();
        due_ = due_ + kTickMs <= now ? now + kTickMs : due_ + kTickMs;
    }

    Steady::time_point clockStart_;
    const Clock& clock_;
    std::uint64_t due_;
};

void PrintLateness(const char* phase, std::vector<double> lateness) {
    if (lateness.empty()) {
        std::printf("%s: no ticks\n", phase);
        return;
    }
    std::sort(lateness.begin(), lateness.end());
    const auto at = [&lateness](double share) {
        return lateness[std::min(lateness.size() - 1,
                                 static_cast<std::size_t>(share * static_cast<double>(lateness.size())))];
    };
    std::printf("%s: %zu ticks, lateness p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", phase, lateness.size(),
                at(0.50) / 1000.0, at(0.99) / 1000.0, lateness.back() / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const GermanLocale german(application);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const auto rate = static_cast<std::uint32_t>(argc > 2 ? std::atol(argv[2]) : 10'000);
    const bool memoShown = argc > 3 && std::string(argv[3]) == "memo";

    const QTemporaryDir dir;
    const std::filesystem::path install = LayOutInstallation(dir);
    SystemClock clock;
    const Steady::time_point clockStart = Steady::now();
    Scheduler scheduler(clock);
    ScriptedDialogs dialogs;
    InMemoryCredentialStore credentials;
    QtUdpPort socket;
    CountingUdpPort udp(socket);
    RecordingSoundPort sound;
    FakeHttpPort http;
    RecordingBrowser browser;
    // The program's own link binds the IN port from the settings and
    // handles every datagram; the counting port in front only counts them.
    MainForm form(clock, scheduler, dialogs, credentials, udp, sound, http, browser, install);
    if (!form.FormCreate()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }

    MainWindow window(form, &maischtakt_make_log_chart_page,
                      NetworkPageParts{&QrCodePixmap, [] { return std::make_unique<QtLocalAddresses>(); }});
    window.show();
    QtTimerDriver driver(scheduler, [&window] { window.Sync(); });
    QObject::connect(&socket, &QtUdpPort::DatagramsHandled, &window, &MainWindow::SyncSoon);
    TickProbe probe(scheduler, clockStart);

    // A process runs on the simulation slider, a degree above the mash-in.
    form.ClickButton(ControlId::StartButton);
    form.ClickButton(ControlId::SimulationButton);
    form.Temperature().OnSimulationSliderMoved(640);
    window.Sync();
    if (memoShown) {
        window.findChild<QTabWidget*>(QStringLiteral("PageTabs"))->setCurrentIndex(2);
    }

    FloodSender flood(kInPort, rate, "T64.0t");
    std::vector<double> quiet;
    long residentBefore = 0;
    std::uint64_t receivedBefore = 0;
    probe.recording = true;
    QTimer::singleShot(kQuietMs, [&] {
        quiet.swap(probe.lateness);
        residentBefore = ResidentKiB();
        receivedBefore = udp.Received();
        flood.Start();
    });
    QTimer::singleShot(kQuietMs + seconds * 1000, [&] {
        flood.Stop();
        probe.recording = false;
    });
    QTimer::singleShot(kQuietMs + seconds * 1000 + kDrainMs, [&] {
        const long residentAfter = ResidentKiB();
        std::printf("flood: %u datagrams/s for %d s into 127.0.0.1:%u while a process runs, %s shown\n", rate, seconds,
                    static_cast<unsigned>(kInPort), memoShown ? "message log" : "process page");
        PrintLateness("100 ms tick, quiet", quiet);
        PrintLateness("100 ms tick, flood", probe.lateness);
        std::printf("datagrams: %llu sent, %llu refused by the sending socket, %llu handled\n",
                    static_cast<unsigned long long>(flood.Sent()), static_cast<unsigned long long>(flood.Refused()),
                    static_cast<unsigned long long>(udp.Received() - receivedBefore));
        std::printf("memory (resident): %ld KiB before, %ld KiB after, growth %ld KiB\n", residentBefore, residentAfter,
                    residentAfter - residentBefore);
        // Not quit(): that would close the window, which asks first.
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
