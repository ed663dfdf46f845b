#include "qt/QtTimerDriver.h"

#include <algorithm>
#include <limits>

#include "platform/Scheduler.h"

namespace maischtakt {

QtTimerDriver::QtTimerDriver(Scheduler& scheduler, std::function<void()> afterRun, QObject* parent)
    : QObject(parent), scheduler_(scheduler), afterRun_(std::move(afterRun)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtTimerDriver::Run);
    scheduler_.SetOnChange([this] { Arm(); });
    Arm();
}

QtTimerDriver::~QtTimerDriver() { scheduler_.SetOnChange(nullptr); }

void QtTimerDriver::Arm() {
    const auto next = scheduler_.NextDue();
    if (!next) {
        timer_.stop();
        return;
    }
    const std::uint64_t now = scheduler_.GetClock().ElapsedMs();
    const std::uint64_t wait = *next > now ? *next - now : 0;
    timer_.start(
        static_cast<int>(std::min<std::uint64_t>(wait, static_cast<std::uint64_t>(std::numeric_limits<int>::max()))));
}

void QtTimerDriver::Run() {
    // A handler may sit in a modal question for a while. The scheduler has
    // moved that timer's due time on before calling it, so a run from the
    // question's event loop finds the next due time of all the others and
    // keeps them firing. A normal return re-arms below before this fires.
    timer_.start(0);
    scheduler_.RunDue();
    if (afterRun_) {
        afterRun_();
    }
    Arm();
}

} // namespace maischtakt
