/*
 * Compares the brew's state with the one last observed and turns the differences into rest
 * records, timeline entries and estimate samples. Begin has to run first, as it builds the rest
 * list that the other methods look up by row. After that ObserveChange runs when a watched value
 * moved, an awaited estimate arrived or a sample is due; its helpers compare with the previous
 * values, which are replaced only at its end. The table, brew, alarm text and estimate are held by
 * reference and must outlive the observer.
 */
#include "maischtakt-sim/BrewObserver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/RestTable.h"
#include "regulation/BrewEstimate.h"
#include "text/NumberText.h"

namespace maischtakt {

void BrewObserver::Begin() {
    rests_.clear();
    watched_.reset();
    // Row 0 of the table is left out, so row r lies at index r - 1 of rests_.
    for (int row = 1; row < table_.RowCount(); ++row) {
        RestRecord rest;
        rest.row = row;
        rest.name = table_.Cell(row, RestTable::Name);
        rest.type = table_.Cell(row, RestTable::Type);
        rest.setTemperature = ParseInteger(table_.Cell(row, RestTable::Temperature)).value_or(0);
        rest.minutes = table_.Cell(row, RestTable::Duration);
        // A resumed brew brings the rests that ended before the restart.
        if (row < brew_.CurrentRest) {
            rest.ended = 0;
        }
        rests_.push_back(rest);
    }
    previousRest_ = brew_.CurrentRest;
    previousState_ = brew_.processState;
    watched_ = Watch();
    estimateAwaited_ = EstimateAwaited();
}

// Null for row 0 and for rows past the end. Callers rely on this, as activeRest_ is 0 before the
// first rest.
const RestRecord* BrewObserver::Rest(int row) const {
    if (row < 1 || row > static_cast<int>(rests_.size())) {
        return nullptr;
    }
    return &rests_[static_cast<std::size_t>(row - 1)];
}

RestRecord* BrewObserver::Rest(int row) { return const_cast<RestRecord*>(std::as_const(*this).Rest(row)); }

std::string BrewObserver::CallText(int row) const {
    if (row < 1 || row >= table_.RowCount()) {
        return {};
    }
    return table_.Cell(row, RestTable::BrewerCallText);
}

bool BrewObserver::AllRestsEnded() const {
    return std::all_of(rests_.begin(), rests_.end(), [](const RestRecord& r) { return r.ended.has_value(); });
}

// timeline_ keeps the event for good, while step_ is emptied at the next Observe.
void BrewObserver::Record(std::uint64_t ms, BrewEvent event, int rest, std::string text) {
    timeline_.push_back({ms, event, rest, std::move(text)});
    step_.push_back(event);
}

// Needs previousRest_ as it was before this step. A move back to an earlier row, or a rest that
// has already ended, records nothing.
void BrewObserver::NoteRestEnded(std::uint64_t ms, int current) {
    RestRecord* finished = Rest(previousRest_);
    if (current > previousRest_ && finished != nullptr && !finished->ended) {
        finished->ended = ms;
        Record(ms, BrewEvent::RestEnded, previousRest_);
    }
}

// While a brewer call is pending the rest does not begin, even if CurrentRest already names it;
// activeRest_ then stays on the rest before.
void BrewObserver::NoteRestBegan(std::uint64_t ms, int current, double actual) {
    RestRecord* rest = Rest(current);
    if (brew_.processState != ProcessState::Running || brew_.BrewerCallPending || rest == nullptr || rest->began) {
        return;
    }
    rest->began = ms;
    rest->temperatureAtBegin = actual;
    rest->highest = actual;
    rest->lowest = actual;
    activeRest_ = current;
    Record(ms, BrewEvent::RestBegan, current);
}

void BrewObserver::FollowTemperature(std::uint64_t ms, int current, double actual) {
    RestRecord* rest = Rest(activeRest_);
    if (rest == nullptr) {
        return;
    }
    rest->highest = std::max(rest->highest, actual);
    rest->lowest = std::min(rest->lowest, actual);
    const double set = rest->setTemperature;
    // A set 20 approached from above is reached at 20 or below, otherwise at 20 or above; only the
    // first time counts.
    if (!rest->reached && (rest->ApproachesFromAbove() ? actual <= set : actual >= set)) {
        rest->reached = ms;
        Record(ms, BrewEvent::Reached, activeRest_);
    }
    // Without the comparison of rows, a deviation could be booked on a rest that is no longer the
    // current one.
    if (brew_.RestTimerRunning && current == activeRest_) {
        rest->largestHoldingDeviation = std::max(rest->largestHoldingDeviation, std::fabs(actual - set));
    }
}

std::uint64_t BrewObserver::SinceStart(std::int64_t tickMs) const {
    const auto tick = static_cast<std::uint64_t>(std::max<std::int64_t>(tickMs, 0));
    // Ticks before the start give 0, as the unsigned difference would wrap: with a start at 5000,
    // 4000 gives 0 and 65000 gives 60000.
    return tick > startTickMs_ ? tick - startTickMs_ : 0;
}

void BrewObserver::FollowEstimate(std::uint64_t ms) {
    // Only the first estimated end of a rest is kept, with the moment it became known.
    if (RestRecord* rest = Rest(activeRest_); rest != nullptr && !rest->ended && !rest->estimatedEnd) {
        if (const auto end = estimate_.Rest(activeRest_).endMs) {
            rest->estimatedEnd = SinceStart(*end);
            rest->estimatedAt = ms;
        }
    }
    if (ms % kEstimateEveryMs == 0 && estimate_.EndMs()) {
        estimates_.push_back({ms, SinceStart(*estimate_.EndMs()), estimate_.CoolingUnforeseen()});
    }
}

BrewObserver::Watched BrewObserver::Watch() const {
    // The values must stand in the order of Watched's fields: three of them are bools, and a swap
    // would still compile.
    return {brew_.CurrentRest,       brew_.ActualTemperature, brew_.RestTimerRunning,
            brew_.BrewerCallPending, brew_.AlarmHold,         brew_.processState};
}

bool BrewObserver::EstimateAwaited() const {
    const RestRecord* rest = Rest(activeRest_);
    return brew_.processState == ProcessState::Running && rest != nullptr && !rest->ended && !rest->estimatedEnd;
}

bool BrewObserver::EstimateArrived() const { return estimate_.Rest(activeRest_).endMs.has_value(); }

void BrewObserver::ObserveChange(std::uint64_t ms) {
    const int current = brew_.CurrentRest;
    const double actual = static_cast<double>(brew_.ActualTemperature);
    NoteRestEnded(ms, current);
    if (brew_.BrewerCallPending && !previousCall_) {
        // The call is booked on the row before the current one, and its text comes from there too.
        Record(ms, BrewEvent::BrewerCall, current - 1, CallText(current - 1));
    }
    if (brew_.AlarmHold && !previousAlarm_) {
        Record(ms, BrewEvent::Alarm, activeRest_, alarmText_);
    }
    // May move activeRest_, so it comes before FollowTemperature and FollowEstimate, which work on
    // that rest.
    NoteRestBegan(ms, current, actual);
    if (brew_.RestTimerRunning && !previousHolding_) {
        if (RestRecord* rest = Rest(current); rest != nullptr && !rest->heldFrom) {
            rest->heldFrom = ms;
        }
        // Recorded at each start of the timer, whereas heldFrom keeps the first.
        Record(ms, BrewEvent::RestStarted, current);
    }
    FollowTemperature(ms, current, actual);
    if (brew_.processState == ProcessState::Running) {
        FollowEstimate(ms);
    }
    if (brew_.processState == ProcessState::Stopped && previousState_ != ProcessState::Stopped) {
        Record(ms, BrewEvent::Stopped);
    }
    previousRest_ = current;
    previousHolding_ = brew_.RestTimerRunning;
    previousCall_ = brew_.BrewerCallPending;
    previousAlarm_ = brew_.AlarmHold;
    previousState_ = brew_.processState;
    watched_ = Watch();
    estimateAwaited_ = EstimateAwaited();
}

} // namespace maischtakt
