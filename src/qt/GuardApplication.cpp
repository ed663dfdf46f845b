#include "qt/GuardApplication.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <iostream>

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "devices/GuardReportFile.h"
#include "devices/ProgramGuard.h"
#include "platform/Scheduler.h"
#include "platform/SystemClock.h"
#include "qt/Conversions.h"
#include "qt/LazyHttpPort.h"
#include "qt/NetworkLibrary.h"
#include "qt/QtTimerDriver.h"
#include "qt/QtUdpPort.h"

namespace maischtakt {

namespace {

constexpr int kPipe = STDIN_FILENO;

// The terminal's signals are the program's to handle; a guard that the
// program's end left behind must not end with it. A gone program's pipe
// answers a write with an error, not a signal.
void KeepOutOfTheTerminalsWay() {
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

void TellProgram(const std::string& bytes) {
    [[maybe_unused]] const ssize_t sent = ::send(kPipe, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

} // namespace

int GuardApplication::Run(int argc, char* argv[], const char* libraryFromProgram) {
    if (::isatty(kPipe) != 0) {
        std::cerr << "maischtakt --guard: the program starts its guard itself; it is not for a terminal\n";
        return 2;
    }
    KeepOutOfTheTerminalsWay();
    QCoreApplication application(argc, argv);
    SystemClock clock;
    Scheduler scheduler(clock);
    QtUdpPort udp;
    const std::filesystem::path programDir = ToPath(QCoreApplication::applicationDirPath());
    NetworkLibrary network({programDir, (programDir / libraryFromProgram).lexically_normal()});
    LazyHttpPort http(network);
    if (!http.LoadNow()) {
        // Said where the program's own messages go; each device request of a
        // switching off fails with the same reason into the guard's report.
        std::cerr << "maischtakt --guard: " << NetworkLibrary::MissingReason()
                  << ": Tasmota-Geräte und Edimax-Steckdosen kann der Wachdienst nicht abschalten\n";
    }
    ProgramGuard guard(
        {scheduler, clock, udp, http, TellProgram, GuardReportFile::Append, [] { QCoreApplication::exit(0); }});
    QtTimerDriver driver(scheduler, nullptr);
    QSocketNotifier pipe(kPipe, QSocketNotifier::Read);
    QObject::connect(&pipe, &QSocketNotifier::activated, [&pipe, &guard] {
        std::array<char, 4096> buffer{};
        const ssize_t got = ::read(kPipe, buffer.data(), buffer.size());
        if (got > 0) {
            guard.Receive(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            pipe.setEnabled(false);
            guard.EndOfInput();
        }
    });
    return QCoreApplication::exec();
}

} // namespace maischtakt
