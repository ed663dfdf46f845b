#include "platform/Scheduler.h"

#include "platform/VirtualClock.h"

#include <algorithm>

namespace maischtakt {

Timer& Scheduler::AddTimer(std::string name, std::uint32_t intervalMs, bool enabled, std::function<void()> handler) {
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

void Scheduler::ArmedDueMoved(std::uint64_t before, std::uint64_t after) {
    if (earliestDueStale_) {
        return;
    }
    if (after <= earliestDue_) {
        earliestDue_ = after;
    } else if (before == earliestDue_) {
        earliestDueStale_ = true;
    }
}

std::uint64_t Scheduler::EarliestArmedDue() const {
    if (earliestDueStale_) {
        earliestDue_ = Timer::kNever;
        for (const auto& timer : timers_) {
            earliestDue_ = std::min(earliestDue_, timer->armedDue_);
        }
        earliestDueStale_ = false;
    }
    return earliestDue_;
}

void Scheduler::RunDue() {
    const std::uint64_t now = clock_.ElapsedMs();
    // Nothing due: no timer fires, and none has missed a moment either.
    if (EarliestArmedDue() > now) {
        return;
    }
    // Each timer fires at most once per call: it remembers the call it fired in.
    const std::uint64_t run = ++runs_;
    const auto fires = [now, run](const Timer& timer) {
        return timer.armedDue_ <= now && timer.lastRun_ != run && !timer.running_;
    };
    // A handler can only move a timer's due time past now (enabling and
    // re-timing count from now), never make one due, so the timers due at the
    // start are all this call can fire: collected once, in firing order, and
    // each checked again just before it fires. A handler may run the
    // scheduler again (a modal question), so each depth has its own list.
    if (dueLists_.size() <= depth_) {
        dueLists_.resize(depth_ + 1);
    }
    std::vector<Timer*>& due = dueLists_[depth_];
    due.clear();
    for (const auto& timer : timers_) {
        if (fires(*timer)) {
            due.push_back(timer.get());
        }
    }
    std::sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) {
        return a->due_ != b->due_ ? a->due_ < b->due_ : a->order_ < b->order_;
    });
    ++depth_;
    for (std::size_t i = 0; i < due.size(); ++i) {
        Timer* timer = due[i];
        if (!fires(*timer)) {
            continue;
        }
        timer->lastRun_ = run;
        // The next interval counts from the due time; a stall is coalesced
        // into one firing instead of a burst of catch-up calls.
        const std::uint64_t next = timer->due_ + timer->interval_;
        timer->SetDue(next <= now ? now + timer->interval_ : next);
        timer->running_ = true;
        timer->handler_();
        timer->running_ = false;
    }
    --depth_;
    if (depth_ == 0) {
        return;
    }
    // Timers whose handler is still running further up the stack skip the
    // moments they missed.
    for (const auto& timer : timers_) {
        if (timer->running_ && timer->armedDue_ <= now) {
            timer->SetDue(now + timer->interval_);
        }
    }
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
