#pragma once

#include <array>
#include <csignal>
#include <functional>

#include <QObject>

class QGuiApplication;
class QSocketNotifier;

namespace maischtakt {

// The ways the program is ended from outside its window. SIGTERM, SIGINT
// and SIGHUP (a shutdown, a logout, Ctrl+C in a terminal, `kill PID`) and an
// event loop ended by others call onEnd on the window's thread, from the
// event loop: the signal handler does nothing but write the signal's number
// into a pipe whose other end the loop watches. onEnd may come more than
// once (a second Ctrl+C, the loop's end after a signal). The session
// manager's request for the program's data, which comes before the session
// ends and at a mere save of it, calls onSessionSave. One object at a time;
// the signals' former handling comes back with its end.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    TerminationSignals(QGuiApplication& application, std::function<void()> onEnd, std::function<void()> onSessionSave);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    static constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};

    // Empties the pipe, then ends once for all the signals it held.
    void TakeSignals();

    std::function<void()> onEnd_;
    std::function<void()> onSessionSave_;
    std::array<int, 2> pipe_{-1, -1};
    std::array<struct sigaction, kSignals.size()> formerHandling_{};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace maischtakt
