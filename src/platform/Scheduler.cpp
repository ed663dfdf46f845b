#include "platform/Scheduler.h"

#include "platform/VirtualClock.h"

#include <algorithm>

namespace maischtakt {

Timer& Scheduler::AddTimer(std::string name, std::uint32_t intervalMs, bool enabled, std::function<void()> handler) {
    timers_.push_back(
        std::unique_ptr<Timer>(new Timer(*this, std::move(name), intervalMs, timers_.size(), std::move(handler))));
    armedDue_.push_back(Timer::kNever);
    Timer& timer = *timers_.back();
    timer.SetEnabled(enabled);
    return timer;
}

void Scheduler::Changed() {
    if (onChange_) {
        onChange_();
    }
}

void Scheduler::Arm(std::size_t order, std::uint64_t due) {
    const std::uint64_t before = armedDue_[order];
    if (due == before) {
        return;
    }
    armedDue_[order] = due;
    // A handful of timers, and one that moves mostly passes a few others:
    // it is found from the front, where the due ones are, and moved by
    // swapping with its neighbours.
    std::size_t at = queue_.size();
    if (before == Timer::kNever) {
        queue_.push_back({due, order});
    } else {
        at = 0;
        while (queue_[at].order != order) {
            ++at;
        }
        queue_[at].due = due;
    }
    while (at + 1 < queue_.size() && queue_[at + 1].FiresBefore(queue_[at])) {
        std::swap(queue_[at], queue_[at + 1]);
        ++at;
    }
    while (at > 0 && queue_[at].FiresBefore(queue_[at - 1])) {
        std::swap(queue_[at], queue_[at - 1]);
        --at;
    }
    if (due == Timer::kNever) {
        queue_.pop_back();
    }
}

void Scheduler::RunDue() {
    const std::uint64_t now = clock_.ElapsedMs();
    // Nothing due: no timer fires, and none has missed a moment either.
    if (EarliestArmedDue() > now) {
        return;
    }
    // Each timer fires at most once per call: it remembers the call it fired in.
    const std::uint64_t run = ++runs_;
    // A handler can only move a timer's due time past now (enabling and
    // re-timing count from now), never make one due, so the timers due at the
    // start are all this call can fire: the first ones of the queue. A lone
    // one (the output tick, in about half the calls of a brew) fires at once;
    // several fire in the queue's order, each checked again just before.
    std::size_t dueCount = 0;
    std::size_t lastDue = 0;
    for (auto armed = queue_.begin(); armed != queue_.end() && armed->due <= now; ++armed) {
        if (Fires(armed->order, now, run)) {
            ++dueCount;
            lastDue = armed->order;
        }
    }
    ++depth_;
    if (dueCount == 1) {
        Fire(*timers_[lastDue], now, run);
    } else if (dueCount > 1) {
        FireInOrder(now, run);
    }
    --depth_;
    if (depth_ == 0) {
        return;
    }
    // Timers whose handler is still running further up the stack skip the
    // moments they missed.
    for (const auto& timer : timers_) {
        if (timer->running_ && armedDue_[timer->order_] <= now) {
            timer->SetDue(now + timer->interval_);
        }
    }
}

bool Scheduler::Fires(std::size_t order, std::uint64_t now, std::uint64_t run) const {
    if (armedDue_[order] > now) {
        return false;
    }
    const Timer& timer = *timers_[order];
    return timer.lastRun_ != run && !timer.running_;
}

// A handler may run the scheduler again (a modal question), so each depth
// has its own list.
void Scheduler::FireInOrder(std::uint64_t now, std::uint64_t run) {
    if (dueLists_.size() < depth_) {
        dueLists_.resize(depth_);
    }
    std::vector<Timer*>& due = dueLists_[depth_ - 1];
    due.clear();
    for (auto armed = queue_.begin(); armed != queue_.end() && armed->due <= now; ++armed) {
        if (Fires(armed->order, now, run)) {
            due.push_back(timers_[armed->order].get());
        }
    }
    for (Timer* timer : due) {
        if (Fires(timer->order_, now, run)) {
            Fire(*timer, now, run);
        }
    }
}

void Scheduler::Fire(Timer& timer, std::uint64_t now, std::uint64_t run) {
    timer.lastRun_ = run;
    // The next interval counts from the due time; a stall is coalesced
    // into one firing instead of a burst of catch-up calls.
    const std::uint64_t next = timer.due_ + timer.interval_;
    timer.SetDue(next <= now ? now + timer.interval_ : next);
    timer.running_ = true;
    timer.handler_();
    timer.running_ = false;
}

std::optional<std::uint64_t> Scheduler::NextDue() const {
    const std::uint64_t next = EarliestArmedDue();
    if (next == Timer::kNever) {
        return std::nullopt;
    }
    return next;
}

void Scheduler::RunFor(VirtualClock& clock, std::uint64_t durationMs) {
    const std::uint64_t end = clock.ElapsedMs() + durationMs;
    for (std::uint64_t next = EarliestArmedDue(); next <= end && next != Timer::kNever; next = EarliestArmedDue()) {
        if (next > clock.ElapsedMs()) {
            clock.SetElapsed(next);
        }
        RunDue();
    }
    if (clock.ElapsedMs() < end) {
        clock.SetElapsed(end);
    }
}

} // namespace maischtakt
