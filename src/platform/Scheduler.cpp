#include "platform/Scheduler.h"

#include "platform/VirtualClock.h"

#include <stdexcept>

namespace maischtakt {

Timer& Scheduler::AddTimer(std::string name, std::uint32_t intervalMs, bool enabled, std::function<void()> handler) {
    if (timers_.size() == TimerQueue::kMostTimers) {
        throw std::length_error("more timers than the scheduler can order");
    }
    timers_.push_back(
        std::unique_ptr<Timer>(new Timer(*this, std::move(name), intervalMs, timers_.size(), std::move(handler))));
    Timer& timer = *timers_.back();
    timer.SetEnabled(enabled);
    return timer;
}

void Scheduler::Changed() {
    if (onChange_) {
        onChange_();
    }
}

void Scheduler::Reschedule(Timer& timer, std::uint64_t due) {
    timer.due_ = due;
    const std::uint64_t key = TimerQueue::KeyOf(timer.ArmedDue(), timer.order_);
    queue_.Move(timer.queuedKey_, key);
    timer.queuedKey_ = key;
}

void Scheduler::RunDue() {
    const std::uint64_t now = clock_.ElapsedMs();
    // Nothing due: no timer fires, and none has missed a moment either.
    if (EarliestArmedDue() > now) {
        return;
    }
    // A handler can only move a timer's due time past now (enabling and
    // re-timing count from now, and a timer that fires is due next after
    // now), never make one due. So the timers due now keep their order at
    // the front of the queue, and each one that fires leaves it: taking the
    // first one again and again fires each at most once, in firing order.
    if (depth_ == 0) {
        // No handler is running: the one to fire is always the first.
        ++depth_;
        do {
            Fire(0, now);
        } while (EarliestArmedDue() <= now);
        --depth_;
        return;
    }
    ++depth_;
    for (std::size_t at = NextToFire(now); at != queue_.Size(); at = NextToFire(now)) {
        Fire(at, now);
    }
    --depth_;
    SkipMissedMoments(now);
}

std::size_t Scheduler::NextToFire(std::uint64_t now) const {
    std::size_t at = 0;
    for (; at < queue_.Size(); ++at) {
        const std::uint64_t key = queue_.KeyAt(at);
        if (TimerQueue::DueOf(key) > now) {
            return queue_.Size();
        }
        if (!timers_[TimerQueue::OrderOf(key)]->running_) {
            break;
        }
    }
    return at;
}

void Scheduler::SkipMissedMoments(std::uint64_t now) {
    for (const auto& timer : timers_) {
        if (timer->running_ && timer->queuedKey_ != TimerQueue::kNotQueued &&
            TimerQueue::DueOf(timer->queuedKey_) <= now) {
            Reschedule(*timer, now + timer->interval_);
        }
    }
}

void Scheduler::Fire(std::size_t at, std::uint64_t now) {
    Timer& timer = *timers_[TimerQueue::OrderOf(queue_.KeyAt(at))];
    // The next interval counts from the due time; a stall is coalesced
    // into one firing instead of a burst of catch-up calls.
    const std::uint64_t next = timer.due_ + timer.interval_;
    timer.due_ = next <= now ? now + timer.interval_ : next;
    // It stays armed and moves later, from the place it was found in.
    timer.queuedKey_ = TimerQueue::KeyOf(timer.due_, timer.order_);
    queue_.MoveLater(at, timer.queuedKey_);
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
