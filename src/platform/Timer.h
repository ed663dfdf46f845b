#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/TimerQueue.h"

namespace maischtakt {

class Scheduler;

// A repeating timer with the semantics of a window timer: enabling starts a
// fresh interval, enabling an enabled timer changes nothing, changing the
// interval of an enabled timer restarts it, disabling stops it. Timers are
// made and owned by the Scheduler and live for the whole run.
class Timer {
public:
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // Starts a fresh interval from now, enabled or not before: the same as
    // disabling and enabling it, in one move of the scheduler's queue and
    // with one change notice.
    void Restart();
    // Interval in milliseconds. Zero is kept but never fires, as with a window timer.
    void SetInterval(std::uint32_t intervalMs);
    std::uint32_t Interval() const { return interval_; }
    const std::string& Name() const { return name_; }

private:
    friend class Scheduler;
    Timer(Scheduler& scheduler, std::string name, std::uint32_t intervalMs, std::size_t order,
          std::function<void()> handler);
    void RetimeFromNow();
    void UpdateArmedDue();
    // What the scheduler looks at: the due time of an enabled timer with an
    // interval, never for any other.
    std::uint64_t ArmedDue() const { return enabled_ && interval_ != 0 ? due_ : kNever; }
    static constexpr std::uint64_t kNever = TimerQueue::kNever;

    Scheduler& scheduler_;
    std::string name_;
    std::uint32_t interval_;
    std::size_t order_;
    std::function<void()> handler_;
    bool enabled_ = false;
    bool running_ = false;
    std::uint64_t due_ = 0;
    // Where the scheduler's queue holds this timer.
    std::uint64_t queuedKey_ = TimerQueue::kNotQueued;
};

} // namespace maischtakt
