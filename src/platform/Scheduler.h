#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Timer.h"
#include "platform/TimerQueue.h"

namespace maischtakt {

class VirtualClock;

// Owns every timer of the program and fires them against a Clock. Timers due
// at the same moment fire by due time, then in creation order, so runs are
// reproducible. A timer whose handler is still running (for example behind a
// modal question) is not fired again until it returns; the others keep firing.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Timer& AddTimer(std::string name, std::uint32_t intervalMs, bool enabled, std::function<void()> handler);

    // Fires every timer that is due at the clock's current time, each at most
    // once. Intervals that a stall skipped are not replayed.
    void RunDue();
    // The elapsed-milliseconds value at which the next timer is due.
    std::optional<std::uint64_t> NextDue() const;
    // Moves the virtual clock forward by durationMs, firing every timer at its
    // exact due time on the way.
    void RunFor(VirtualClock& clock, std::uint64_t durationMs);

    // Called whenever a timer is enabled, disabled or re-timed, so a real-time
    // driver can re-arm itself.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    const Clock& GetClock() const { return clock_; }

private:
    friend class Timer;
    void Changed();
    // Sets the timer's due time and arms it for it if it is enabled and has
    // an interval.
    void Reschedule(Timer& timer, std::uint64_t due);
    std::uint64_t EarliestArmedDue() const { return queue_.EarliestDue(); }
    // The place in the queue of the first timer that is due at now and not
    // running; the queue's size if there is none.
    std::size_t NextToFire(std::uint64_t now) const;
    // Fires the timer at this place in the queue.
    void Fire(std::size_t at, std::uint64_t now);
    // Timers whose handler is still running further up the stack skip the
    // moments they missed.
    void SkipMissedMoments(std::uint64_t now);

    const Clock& clock_;
    std::vector<std::unique_ptr<Timer>> timers_;
    TimerQueue queue_;
    std::function<void()> onChange_;
    // How many handlers are running, one inside the other.
    std::size_t depth_ = 0;
};

} // namespace maischtakt
