#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

namespace maischtakt {

class Scheduler;

// Runs the scheduler in real time: one precise single-shot QTimer is armed
// for the next due timer, and when it fires the scheduler runs whatever is
// due by the clock, then the window is rendered and the timer re-armed.
// Intervals missed during a stall are not replayed; the scheduler coalesces
// them.
class QtTimerDriver : public QObject {
    Q_OBJECT
public:
    QtTimerDriver(Scheduler& scheduler, std::function<void()> afterRun, QObject* parent = nullptr);
    ~QtTimerDriver() override;
    QtTimerDriver(const QtTimerDriver&) = delete;
    QtTimerDriver& operator=(const QtTimerDriver&) = delete;

    // Whether a next run is scheduled at all (no timer enabled: none).
    bool Armed() const { return timer_.isActive(); }

private:
    void Arm();
    void Run();

    Scheduler& scheduler_;
    std::function<void()> afterRun_;
    QTimer timer_;
};

} // namespace maischtakt
