/*
 * Runs the guard as a child process and exchanges bytes with it over a Unix socket pair. Start
 * spawns the child and sets a notifier on the program's end; arriving bytes pass through ReadGuard
 * to the bytes handler, while Write queues in unsent_ and sends what fits. When the pipe ends or
 * fails, it is closed, the child's pid moves to ended_ and the end handler is called. A pipe_ of
 * zero or more is the one sign that a guard is connected.
 */
#include "qt/QtGuardProcess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSocketNotifier>

extern char** environ;

namespace maischtakt {

namespace {

// The file that this process runs.
constexpr const char* kRunningProgram = "/proc/self/exe";

std::string SystemFailure(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// The child's start: a process group of its own, no blocked signals, and of
// the program's files only the guard's end of the pipe, as fd 0.
class SpawnSettings {
public:
    explicit SpawnSettings(int pipe) {
        posix_spawn_file_actions_init(&files_);
        posix_spawnattr_init(&attributes_);
        // File actions run in the order they were added. Closing everything from fd 3 up first
        // would take the pipe's end away before it is copied to fd 0. The copy does not inherit
        // close-on-exec, so it outlives the program start.
        posix_spawn_file_actions_adddup2(&files_, pipe, STDIN_FILENO);
        posix_spawn_file_actions_addclosefrom_np(&files_, STDERR_FILENO + 1);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setpgroup(&attributes_, 0);
        // Without these flags the signal mask and the process group set above would be ignored.
        // Group 0 means a new group numbered like the child's pid.
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnSettings() {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&files_);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    const posix_spawn_file_actions_t* Files() const { return &files_; }
    const posix_spawnattr_t* Attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t files_{};
    posix_spawnattr_t attributes_{};
};

} // namespace

QtGuardProcess::QtGuardProcess(std::filesystem::path programName) : programName_(std::move(programName)) {}

// Tries once, without waiting, to collect the child; a guard that is still working is left
// running.
QtGuardProcess::~QtGuardProcess() {
    ClosePipe();
    ReapEnded();
}

// The program closes its copy of the guard's end right after the spawn, whether that worked or
// not. While a copy stayed open here, the guard's death would not show as the pipe's end.
Result<void> QtGuardProcess::Start() {
    ReapEnded();
    std::array<int, 2> ends{-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        return Failed{SystemFailure("keine Verbindung zum Wachdienst", errno)};
    }
    // The argument array needs writable character pointers, so both strings are named locals that
    // live until the spawn is done.
    std::string name = programName_.string();
    std::string mode = "--guard";
    std::array<char*, 3> arguments{name.data(), mode.data(), nullptr};
    pid_t pid = -1;
    int failure = 0;
    {
        const SpawnSettings settings(ends[1]);
        failure =
            ::posix_spawn(&pid, kRunningProgram, settings.Files(), settings.Attributes(), arguments.data(), environ);
    }
    ::close(ends[1]);
    // posix_spawn returns the error number itself, so errno is not used here.
    if (failure != 0) {
        ::close(ends[0]);
        return Failed{SystemFailure(name, failure)};
    }
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    pipe_ = ends[0];
    pid_ = pid;
    // Bytes left over from an earlier guard must not reach the new one.
    unsent_.clear();
    notifier_ = new QSocketNotifier(pipe_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { static_cast<void>(ReadGuard()); });
    return {};
}

void QtGuardProcess::Write(std::string_view bytes) {
    if (!Running()) {
        return;
    }
    unsent_.append(bytes);
    // Never waits: a guard that reads nothing any more is a dead one, and
    // its end is seen by the reader.
    while (!unsent_.empty()) {
        // MSG_NOSIGNAL turns writing to a dead guard into an error instead of a SIGPIPE. What is
        // not sent stays at the front of unsent_ and goes out before newer bytes on the next
        // Write.
        const ssize_t sent = ::send(pipe_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent <= 0) {
            return;
        }
        unsent_.erase(0, static_cast<std::size_t>(sent));
    }
}

void QtGuardProcess::SetHandlers(BytesHandler onBytes, EndHandler onEnd) {
    onBytes_ = std::move(onBytes);
    onEnd_ = std::move(onEnd);
}

bool QtGuardProcess::ReadGuard() {
    std::array<char, 4096> buffer{};
    const ssize_t got = ::recv(pipe_, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got > 0) {
        if (onBytes_) {
            onBytes_(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        }
        return true;
    }
    // Nothing waiting or an interrupted call leaves the pipe open. A result of 0 or another error
    // means the end, and the pipe is closed before onEnd_ so that the handler finds Running()
    // false.
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
        return false;
    }
    ClosePipe();
    ReapEnded();
    if (onEnd_) {
        onEnd_();
    }
    return false;
}

void QtGuardProcess::ReadPending() {
    while (Running() && ReadGuard()) {
    }
}

void QtGuardProcess::ClosePipe() {
    if (!Running()) {
        return;
    }
    // The notifier goes before the descriptor, so it never watches a number that is closed or
    // already reused.
    delete notifier_;
    notifier_ = nullptr;
    ::close(pipe_);
    pipe_ = -1;
    ended_.push_back(pid_);
    pid_ = -1;
}

void QtGuardProcess::ReapEnded() {
    // With WNOHANG, 0 means the child still runs and stays listed. Its pid (collected) or -1 (an
    // error) removes the entry.
    std::erase_if(ended_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace maischtakt
