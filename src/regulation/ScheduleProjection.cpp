#include "regulation/ScheduleProjection.h"

#include <algorithm>
#include <cmath>

#include "core/BrewState.h"
#include "core/RestTable.h"
#include "regulation/LearnedApproaches.h"
#include "regulation/RestCourse.h"

namespace maischtakt {
namespace {

constexpr double kMsPerMinute = 60'000;
constexpr std::int64_t kProcessTickMs = RestCourse::kProcessTickMs;

// The first tick of those every kProcessTickMs from tickMs that lies past
// dueMs.
std::int64_t FirstTickAfter(std::int64_t dueMs, std::int64_t tickMs) {
    if (dueMs < tickMs) {
        return tickMs;
    }
    return tickMs + ((dueMs - tickMs) / kProcessTickMs + 1) * kProcessTickMs;
}

} // namespace

const RestTimes ScheduleProjection::kNoTimes;

void ScheduleProjection::Project(std::int64_t tickMs, std::int64_t tickGridMs, bool heatDemand) {
    heatDemand_ = heatDemand;
    const int rows = table_.RowCount();
    const int current = brew_.CurrentRest;
    endMs_.reset();
    coolingUnforeseen_ = false;
    if (current < 1 || current >= rows) {
        ShowTimes(rows, 0, RestTimes{}, nullptr, 0);
        return;
    }
    double kettleC = static_cast<double>(brew_.ActualTemperature);
    std::int64_t at = tickMs;
    RestTimes currentTimes;
    if (!ProjectCurrent(tickMs, tickGridMs, kettleC, at, currentTimes)) {
        ShowTimes(rows, current, currentTimes, nullptr, 0);
        return;
    }
    // The rests ahead follow from the kettle to the readings' tenth: while a
    // rest holds on the hysteresis its end moves by a hair each tick.
    const RestsAhead::Layout& ahead = ahead_.From(current + 1, std::nearbyint(kettleC * 10) / 10, coolingUnforeseen_);
    ShowTimes(rows, current, currentTimes, &ahead, at);
    coolingUnforeseen_ = ahead.coolingUnforeseen;
    if (ahead.endMs) {
        endMs_ = at + *ahead.endMs;
    }
}

void ScheduleProjection::Forget() {
    ahead_.Forget();
    startNowFrom_.reset();
}

void ScheduleProjection::Clear() {
    endMs_.reset();
    coolingUnforeseen_ = false;
    shown_.reset();
    rests_.clear();
}

bool ScheduleProjection::ProjectCurrent(std::int64_t tickMs, std::int64_t tickGridMs, double& kettleC,
                                        std::int64_t& atMs, RestTimes& times) {
    const int row = brew_.CurrentRest;
    const EstimateRests::Rest& rest = inputs_[row];
    if (!brew_.RestTimerRunning) {
        return LayOutCurrentWaiting(rest, tickMs, kettleC, atMs, times);
    }
    // The sequencer's own end test: a forced end comes on the next tick.
    const std::int64_t end =
        brew_.RestEndRequested
            ? tickGridMs
            : FirstTickAfter(brew_.RestStartTick + brew_.RestDurationMs + brew_.PauseTotal, tickGridMs);
    const double nowC = kettleC;
    kettleC = course_.AfterRest(rest, kettleC, static_cast<double>(end - tickMs) / kMsPerMinute);
    times = {brew_.RestStartTick, end, false, true, nowC, kettleC};
    atMs = end;
    return true;
}

bool ScheduleProjection::LayOutCurrentWaiting(const EstimateRests::Rest& rest, std::int64_t tickMs, double& kettleC,
                                              std::int64_t& atMs, RestTimes& times) {
    const StartNow from{rest, kettleC, heatDemand_, brew_.Outputs[static_cast<std::size_t>(OutputChannel::Heater)] != 0,
                        seen_.SpentMinutes(brew_.CurrentRest, tickMs)};
    if (startNowFrom_ != from) {
        startNowFrom_ = from;
        waiting_ = WaitingLayout{};
        waiting_.kettleC = kettleC;
        waiting_.foreseen = course_.LayOutWaiting(rest, MinutesToStartNow(rest, kettleC, tickMs), waiting_.kettleC,
                                                  waiting_.atMs, waiting_.coolingUnforeseen, waiting_.times);
    }
    coolingUnforeseen_ = waiting_.coolingUnforeseen;
    if (!waiting_.foreseen) {
        return false;
    }
    kettleC = waiting_.kettleC;
    atMs += waiting_.atMs;
    if (waiting_.times.beginMs) {
        times = waiting_.times;
        times.beginMs = atMs - waiting_.atMs + *waiting_.times.beginMs;
        times.endMs = atMs - waiting_.atMs + *waiting_.times.endMs;
    }
    return true;
}

// The current rest from where the kettle stands. Below a Heizrast's set
// temperature with the heater off, the switching hysteresis holds it off
// until the kettle has fallen to the lower edge at the loss to the air; the
// heating starts from there. A weak heater on a big kettle spends most of
// an hour so on the last tenth of a kelvin.
std::optional<double> ScheduleProjection::MinutesToStartNow(const EstimateRests::Rest& rest, double fromC,
                                                            std::int64_t tickMs) const {
    if (heatDemand_ || !course_.HeldOff(rest, fromC)) {
        const bool heaterOn = brew_.Outputs[static_cast<std::size_t>(OutputChannel::Heater)] != 0;
        return course_.MinutesToStart(rest, fromC, seen_.SpentMinutes(brew_.CurrentRest, tickMs), heaterOn);
    }
    return course_.MinutesHeldOff(rest, fromC);
}

void ScheduleProjection::ShowTimes(int rows, int current, const RestTimes& currentTimes,
                                   const RestsAhead::Layout* ahead, std::int64_t atMs) {
    const ShownTimes shown{rows, current, ahead != nullptr ? ahead_.Layouts() : 0, atMs};
    if (shown_ && shown_->Moved(shown)) {
        // While the current rest waits, the rests ahead move on with the clock.
        const std::int64_t later = atMs - shown_->atMs;
        for (std::size_t row = static_cast<std::size_t>(current) + 1; row < rests_.size(); ++row) {
            RestTimes& times = rests_[row];
            if (times.beginMs) {
                *times.beginMs += later;
                *times.endMs += later;
            }
        }
        shown_ = shown;
    }
    if (shown_ != shown) {
        shown_ = shown;
        rests_.resize(static_cast<std::size_t>(std::max(rows, 1)));
        for (int row = 0; row < static_cast<int>(rests_.size()); ++row) {
            RestTimes& times = rests_[static_cast<std::size_t>(row)];
            const std::size_t i = static_cast<std::size_t>(row - current - 1);
            if (row > current && ahead != nullptr && ahead->rests[i].beginMs) {
                const RestTimes& relative = ahead->rests[i];
                times = {atMs + *relative.beginMs, atMs + *relative.endMs, false, false,
                         relative.beginC,          relative.endC};
            } else {
                times = RestTimes{};
                times.ended = row >= 1 && row < current;
            }
        }
    }
    if (current >= 1) {
        rests_[static_cast<std::size_t>(current)] = currentTimes;
    }
}

} // namespace maischtakt
