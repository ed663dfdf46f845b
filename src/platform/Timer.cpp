/*
 * Turns enabling, disabling and re-timing into moves in the scheduler's queue. The fields change
 * first, because Reschedule reads them through ArmedDue; the change notice goes out last, when the
 * queue is up to date.
 */
#include "platform/Timer.h"

#include "platform/Scheduler.h"

namespace maischtakt {

Timer::Timer(Scheduler& scheduler, std::string name, std::uint32_t intervalMs, std::size_t order,
             std::function<void()> handler)
    : scheduler_(scheduler), name_(std::move(name)), interval_(intervalMs), order_(order),
      handler_(std::move(handler)) {}

void Timer::RetimeFromNow() { scheduler_.Reschedule(*this, scheduler_.GetClock().ElapsedMs() + interval_); }

// Leaves due_ as it is. For a disabled timer ArmedDue gives kNever, which takes it out of the
// queue.
void Timer::UpdateArmedDue() { scheduler_.Reschedule(*this, due_); }

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled_) {
        RetimeFromNow();
    } else {
        UpdateArmedDue();
    }
    scheduler_.Changed();
}

void Timer::Restart() {
    enabled_ = true;
    RetimeFromNow();
    scheduler_.Changed();
}

void Timer::SetInterval(std::uint32_t intervalMs) {
    if (intervalMs == interval_) {
        return;
    }
    interval_ = intervalMs;
    if (enabled_) {
        RetimeFromNow();
    } else {
        UpdateArmedDue();
    }
    scheduler_.Changed();
}

} // namespace maischtakt
