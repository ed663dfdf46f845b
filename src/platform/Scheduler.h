#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Timer.h"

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
    // The timer of this creation order is now armed for due (kNever: not armed).
    void Arm(std::size_t order, std::uint64_t due);
    std::uint64_t EarliestArmedDue() const { return queue_.empty() ? Timer::kNever : queue_.front().due; }
    // Whether the timer of this creation order fires in the call run at now.
    bool Fires(std::size_t order, std::uint64_t now, std::uint64_t run) const;
    void FireInOrder(std::uint64_t now, std::uint64_t run);
    void Fire(Timer& timer, std::uint64_t now, std::uint64_t run);

    // An armed timer in the queue: its due time, then its creation order.
    struct Armed {
        std::uint64_t due;
        std::size_t order;
        bool FiresBefore(const Armed& other) const { return due != other.due ? due < other.due : order < other.order; }
    };

    const Clock& clock_;
    std::vector<std::unique_ptr<Timer>> timers_;
    // The armed due time of every timer, by creation order (kNever: not armed).
    std::vector<std::uint64_t> armedDue_;
    // The armed timers in firing order, kept so as they move: the earliest
    // due time, asked for after every firing, is the first, and the timers
    // due now are the first few, without looking at the others.
    std::vector<Armed> queue_;
    std::function<void()> onChange_;
    std::uint64_t runs_ = 0;
    // How many handlers are running, one inside the other, and the due
    // timers that each level of RunDue is working through.
    std::size_t depth_ = 0;
    std::deque<std::vector<Timer*>> dueLists_; // a deque: a nested level growing it keeps the outer lists in place
};

} // namespace maischtakt
