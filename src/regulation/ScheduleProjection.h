#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "regulation/EstimateRests.h"
#include "regulation/RestTimes.h"
#include "regulation/RestsAhead.h"

namespace maischtakt {

class LearnedApproaches;
class RestCourse;
class RestTable;
struct BrewState;

// The rows of the schedule laid out from now: those before the current rest
// ended, the current one's times from where the kettle stands, and those of
// the rests after it, kept from tick to tick while what they follow from
// stands.
class ScheduleProjection {
public:
    ScheduleProjection(const RestTable& table, const BrewState& brew, const EstimateRests& rests,
                       const LearnedApproaches& seen, const RestCourse& course)
        : table_(table), brew_(brew), inputs_(rests), seen_(seen), course_(course), ahead_(table, rests, course) {}

    // From tickMs on; the sequencer's ticks lie every 500 ms from
    // tickGridMs, the first it may still see anything on. heatDemand: the
    // heater regulation wants heat, so its switching hysteresis does not
    // hold it off.
    void Project(std::int64_t tickMs, std::int64_t tickGridMs, bool heatDemand);
    // Drops what was kept from earlier ticks once the model has changed.
    void Forget();
    // Nothing laid out: a fresh start.
    void Clear();

    // None while a rest ahead cannot be foreseen.
    std::optional<std::int64_t> EndMs() const { return endMs_; }
    bool CoolingUnforeseen() const { return coolingUnforeseen_; }
    // Row 1 .. rests; a row out of range has no times. Inline: the window
    // and the dry run look at every row after each tick.
    const RestTimes& Rest(int row) const {
        if (row < 1 || row >= static_cast<int>(rests_.size())) {
            return kNoTimes;
        }
        return rests_[static_cast<std::size_t>(row)];
    }
    int Rows() const { return static_cast<int>(rests_.size()) - 1; }

private:
    static const RestTimes kNoTimes;

    // The waiting current rest as last laid out, from tick 0, and what it
    // was laid out from besides the model: between two readings, and while
    // the reading steps by a tenth only now and then, the same inputs come
    // again tick after tick and lay it out alike, only later.
    struct StartNow {
        EstimateRests::Rest rest;
        double fromC = 0;
        bool heatDemand = false;
        bool heaterOn = false;
        double spentMinutes = 0;
        bool operator==(const StartNow&) const = default;
    };
    struct WaitingLayout {
        bool foreseen = false;
        double kettleC = 0;
        std::int64_t atMs = 0;
        bool coolingUnforeseen = false;
        RestTimes times;
    };
    // What the rows other than the current one were last put in from: while
    // a rest holds they stand from tick to tick.
    struct ShownTimes {
        int rows = 0;
        int current = 0;
        std::uint64_t aheadLayout = 0; // 0: none
        std::int64_t atMs = 0;
        bool operator==(const ShownTimes&) const = default;
        // The same rows, only laid out from another moment.
        bool Moved(const ShownTimes& other) const {
            return rows == other.rows && current == other.current && aheadLayout == other.aheadLayout &&
                   atMs != other.atMs;
        }
    };

    // The current rest's times from the kettle at kettleC, and kettleC and
    // atMs moved on to its end; false where it cannot be foreseen.
    bool ProjectCurrent(std::int64_t tickMs, std::int64_t tickGridMs, double& kettleC, std::int64_t& atMs,
                        RestTimes& times);
    // The current rest, waiting for its start condition, laid out from the
    // kettle at kettleC at tickMs, as RestCourse::LayOutWaiting does.
    bool LayOutCurrentWaiting(const EstimateRests::Rest& rest, std::int64_t tickMs, double& kettleC, std::int64_t& atMs,
                              RestTimes& times);
    std::optional<double> MinutesToStartNow(const EstimateRests::Rest& rest, double fromC, std::int64_t tickMs) const;
    // Puts the times of the rows in: those before the current one ended, the
    // current one's, and those of ahead from atMs on (none where ahead is
    // null).
    void ShowTimes(int rows, int current, const RestTimes& currentTimes, const RestsAhead::Layout* ahead,
                   std::int64_t atMs);

    const RestTable& table_;
    const BrewState& brew_;
    const EstimateRests& inputs_;
    const LearnedApproaches& seen_;
    const RestCourse& course_;
    RestsAhead ahead_;
    bool heatDemand_ = false;
    std::optional<StartNow> startNowFrom_;
    WaitingLayout waiting_;
    std::optional<ShownTimes> shown_;
    std::vector<RestTimes> rests_;
    std::optional<std::int64_t> endMs_;
    bool coolingUnforeseen_ = false;
};

} // namespace maischtakt
