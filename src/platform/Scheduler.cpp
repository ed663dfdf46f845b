#include "platform/Scheduler.h"

#include "platform/VirtualClock.h"

namespace maischtakt {

Timer& Scheduler::AddTimer(std::string name, std::uint32_t intervalMs, bool enabled,
                           std::function<void()> handler) {
    timers_.push_back(std::unique_ptr<Timer>(
        new Timer(*this, std::move(name), intervalMs, timers_.size(), std::move(handler))));
    Timer& timer = *timers_.back();
    timer.SetEnabled(enabled);
    return timer;
}

void Scheduler::Changed() {
    if (onChange_) {
        onChange_();
    }
}

void Scheduler::RunDue() {
    const std::uint64_t now = clock_.ElapsedMs();
    // Each timer fires at most once per call: it remembers the call it fired in.
    const std::uint64_t run = ++runs_;
    for (;;) {
        Timer* timer = nullptr;
        for (const auto& candidate : timers_) {
            if (candidate->lastRun_ == run || !candidate->enabled_ || candidate->running_ ||
                candidate->interval_ == 0 || candidate->due_ > now) {
                continue;
            }
            if (timer == nullptr || candidate->due_ < timer->due_) {
                timer = candidate.get();
            }
        }
        if (timer == nullptr) {
            break;
        }
        timer->lastRun_ = run;
        // The next interval counts from the due time; a stall is coalesced
        // into one firing instead of a burst of catch-up calls.
        timer->due_ += timer->interval_;
        if (timer->due_ <= now) {
            timer->due_ = now + timer->interval_;
        }
        timer->running_ = true;
        timer->handler_();
        timer->running_ = false;
    }
    // Timers whose handler is still running further up the stack skip the
    // moments they missed.
    for (const auto& timer : timers_) {
        if (timer->running_ && timer->enabled_ && timer->due_ <= now) {
            timer->due_ = now + timer->interval_;
        }
    }
}

std::optional<std::uint64_t> Scheduler::NextDue() const {
    std::optional<std::uint64_t> next;
    for (const auto& timer : timers_) {
        if (!timer->enabled_ || timer->interval_ == 0) {
            continue;
        }
        if (!next || timer->due_ < *next) {
            next = timer->due_;
        }
    }
    return next;
}

void Scheduler::RunFor(VirtualClock& clock, std::uint64_t durationMs) {
    const std::uint64_t end = clock.ElapsedMs() + durationMs;
    for (;;) {
        const auto next = NextDue();
        if (!next || *next > end) {
            break;
        }
        if (*next > clock.ElapsedMs()) {
            clock.SetElapsed(*next);
        }
        RunDue();
    }
    if (clock.ElapsedMs() < end) {
        clock.SetElapsed(end);
    }
}

} // namespace maischtakt
