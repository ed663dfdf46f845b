#include "qt/TerminationSignals.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

namespace maischtakt {

namespace {

// The pipe's write end, the one thing a signal handler can reach; -1 while
// no TerminationSignals lives.
std::atomic<int> signalWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free value");

extern "C" void WriteSignalNumber(int number) {
    // Nothing but a write is safe in a handler; errno belongs to the code
    // that was interrupted. A full pipe holds enough to end the program.
    const int interruptedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd.load(), &byte, 1);
    errno = interruptedErrno;
}

std::runtime_error SystemError(const char* what) {
    return std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

} // namespace

TerminationSignals::TerminationSignals(QGuiApplication& application, std::function<void()> onEnd,
                                       std::function<void()> onSessionSave)
    : onEnd_(std::move(onEnd)), onSessionSave_(std::move(onSessionSave)) {
    // Both ends never block: the handler must not wait for a reader, and
    // the reader reads until the pipe is empty.
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        throw SystemError("pipe2");
    }
    int none = -1;
    if (!signalWriteEnd.compare_exchange_strong(none, pipe_[1])) {
        ::close(pipe_[0]);
        ::close(pipe_[1]);
        throw std::logic_error("one TerminationSignals at a time");
    }
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::TakeSignals);

    struct sigaction handling {};
    handling.sa_handler = WriteSignalNumber;
    sigemptyset(&handling.sa_mask);
    // The program's own system calls go on where the signal interrupted them.
    handling.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &formerHandling_[i]);
        // A signal ignored by the one who started the program stays so:
        // `nohup maischtakt` keeps brewing when its terminal closes.
        if (formerHandling_[i].sa_handler != SIG_IGN) {
            sigaction(kSignals[i], &handling, nullptr);
        }
    }

    // The program does not end at the session manager's request: Qt wants
    // no program to end there, and the request comes at a mere save of the
    // session too. The session's end follows it as a close of every window.
    connect(&application, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { onSessionSave_(); });
    connect(&application, &QCoreApplication::aboutToQuit, this, [this] { onEnd_(); });
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &formerHandling_[i], nullptr);
    }
    signalWriteEnd.store(-1);
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TerminationSignals::TakeSignals() {
    std::array<unsigned char, 64> numbers{};
    while (::read(pipe_[0], numbers.data(), numbers.size()) > 0) {
    }
    onEnd_();
}

} // namespace maischtakt
