#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BrewState.h"
#include "maischtakt-sim/EstimateSample.h"
#include "maischtakt-sim/RestRecord.h"
#include "maischtakt-sim/TimelineEntry.h"

namespace maischtakt {

class RestTable;
class BrewEstimate;

// Watches a brew from outside, as a brewer beside the kettle would: after
// each step of virtual time it notes which rest applies, when its set
// temperature is reached, when it holds and ends, brewer calls, alarms and
// the stop, and how closely the temperature followed.
class BrewObserver {
public:
    // startTickMs: the program's tick value at the start, from which the
    // observer's milliseconds count; alarmText, the supervision alarm as
    // the program shows it.
    BrewObserver(const RestTable& table, const BrewState& brew, const std::string& alarmText,
                 const BrewEstimate& estimate, std::uint64_t startTickMs)
        : table_(table), brew_(brew), alarmText_(alarmText), estimate_(estimate), startTickMs_(startTickMs) {}

    // Takes the rests of the schedule as they stand at the start; those
    // before the current one have ended already.
    void Begin();
    // Notes what happened in the step that ended at ms. Inline: a dry run
    // observes every 100 ms step, and most bring nothing new.
    void Observe(std::uint64_t ms) {
        step_.clear();
        // The estimate is sampled on its own beat, whatever else stands still.
        if (ms % kEstimateEveryMs != 0 && watched_ && Unchanged() && !(estimateAwaited_ && EstimateArrived())) {
            return;
        }
        ObserveChange(ms);
    }
    // An event the caller caused (the brewer's OK), added to this step's.
    void Record(std::uint64_t ms, BrewEvent event, int rest = 0, std::string text = {});
    // The events of the step observed last, the caller's included.
    const std::vector<BrewEvent>& StepEvents() const { return step_; }

    const std::vector<RestRecord>& Rests() const { return rests_; }
    const std::vector<TimelineEntry>& Timeline() const { return timeline_; }
    // The estimated end of the schedule every ten seconds, while there is one.
    const std::vector<EstimateSample>& Estimates() const { return estimates_; }
    bool AllRestsEnded() const;
    // The rest whose set temperature applies; 0 before the first.
    int ActiveRest() const { return activeRest_; }

private:
    static constexpr std::uint64_t kEstimateEveryMs = 10'000;

    // Everything of the brew that Observe looks at. Most steps leave it as
    // it was (a reading comes once a second, the sequencer moves every
    // 500 ms), and observing the same again changes nothing.
    struct Watched {
        int currentRest = 0;
        long double actual = 0;
        bool holding = false;
        bool brewerCall = false;
        bool alarm = false;
        ProcessState state = ProcessState::Stopped;
        bool operator==(const Watched&) const = default;
    };
    Watched Watch() const;
    bool Unchanged() const {
        const Watched& watched = *watched_;
        return watched.actual == brew_.ActualTemperature && watched.currentRest == brew_.CurrentRest &&
               watched.holding == brew_.RestTimerRunning && watched.brewerCall == brew_.BrewerCallPending &&
               watched.alarm == brew_.AlarmHold && watched.state == brew_.processState;
    }
    // Whether the running brew's active rest still waits for its first
    // estimated end: the estimate can bring news between two samples only
    // then. Worked out after each observed change, as nothing it depends on
    // changes without one.
    bool EstimateAwaited() const;
    // Whether the estimate has an end for the active rest.
    bool EstimateArrived() const;
    // Notes what happened and keeps what it looked at.
    void ObserveChange(std::uint64_t ms);
    RestRecord* Rest(int row);
    const RestRecord* Rest(int row) const;
    std::string CallText(int row) const;
    void NoteRestEnded(std::uint64_t ms, int current);
    void NoteRestBegan(std::uint64_t ms, int current, double actual);
    void FollowTemperature(std::uint64_t ms, int current, double actual);
    void FollowEstimate(std::uint64_t ms);
    // A tick value of the program as milliseconds since the start.
    std::uint64_t SinceStart(std::int64_t tickMs) const;

    const RestTable& table_;
    const BrewState& brew_;
    const std::string& alarmText_;
    const BrewEstimate& estimate_;
    std::uint64_t startTickMs_;
    std::vector<RestRecord> rests_;
    std::vector<EstimateSample> estimates_;
    std::vector<TimelineEntry> timeline_;
    std::vector<BrewEvent> step_;
    std::optional<Watched> watched_;
    bool estimateAwaited_ = false;
    int activeRest_ = 0;
    int previousRest_ = 1;
    bool previousHolding_ = false;
    bool previousCall_ = false;
    bool previousAlarm_ = false;
    ProcessState previousState_ = ProcessState::Stopped;
};

} // namespace maischtakt
