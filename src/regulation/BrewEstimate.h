#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "regulation/ApproachModel.h"
#include "regulation/ApproachSettings.h"
#include "regulation/EstimateRests.h"
#include "regulation/KettleRateEstimator.h"
#include "regulation/LearnedApproaches.h"
#include "regulation/RestCourse.h"
#include "regulation/RestTimes.h"
#include "regulation/ScheduleProjection.h"

namespace maischtakt {

class RestTable;
struct BrewState;
class RegulationSettings;

// When the rests of the running brew will begin and end, and so when the
// schedule will be done: the schedule's holding times laid end to end, with
// the time to reach each start condition from the kettle's learned rates.
// A brewer call counts as no time. Times are tick values in milliseconds.
class BrewEstimate {
public:
    using RestTimes = maischtakt::RestTimes;
    // A point of the kettle's estimated course: a tick value and °C.
    struct CoursePoint {
        std::int64_t tickMs = 0;
        double temperatureC = 0;
        bool operator==(const CoursePoint&) const = default;
    };

    BrewEstimate(const RestTable& table, const BrewState& brew, const RegulationSettings& settings)
        : brew_(brew), inputs_(table), heater_(settings), seen_(brew, inputs_, heater_),
          approach_(rates_, heater_, seen_), course_(rates_, heater_, approach_, seen_),
          projection_(table, brew, inputs_, seen_, course_) {}

    // A fresh start from what the kettle profile holds, which may be nothing.
    void Begin();
    // The profile that the next Begin starts from.
    void UseProfile(const KettleProfile& profile) { profile_ = profile; }
    // Leaves out what Begin took from the profile: the brew goes on from its
    // own readings alone.
    void DropProfile();
    // What this brew's own readings taught since Begin, as a profile of one
    // brew (uncounted: the caller counts it).
    KettleProfile Learned() const;
    // Minutes from pressing Start until the first rest begins with the
    // kettle at waterC, from what is known of the kettle now (between brews:
    // the profile); none where that cannot be foreseen.
    std::optional<double> MinutesToFirstRest(double waterC);
    // Where water standing at waterC will stand after minutes with both
    // outputs off, as the loss to the air takes it toward the room; waterC
    // where that loss is not known.
    double StandingAfter(double waterC, double minutes) const;
    // The kettle's estimated course from the last observed tick to the end
    // of the last rest that can be foreseen: the reading now, then each
    // rest's begin and end. Empty while nothing is estimated.
    std::vector<CoursePoint> Course() const;
    // After each sequencer tick of the running process: learns from the
    // reading and the outputs, then lays out the schedule from now.
    // heatDemand: the heater regulation wants heat, so its switching
    // hysteresis does not hold it off.
    void Observe(std::int64_t tickMs, bool heatDemand);
    // Between ticks, when the brew has moved on (the brewer's OK of a call,
    // a skip, a changed holding time): lays out the schedule again from the
    // brew as it stands now, learning nothing from this moment.
    void Relayout(std::int64_t tickMs, bool heatDemand);

    // None while a rest ahead cannot be foreseen (no rate learned yet, a
    // type that never starts, a duration that is no whole number).
    std::optional<std::int64_t> EndMs() const { return projection_.EndMs(); }
    // EndMs leaves out the cooling of a Kühlrast ahead: this kettle has not
    // been cooled yet, so how long it takes is not known. That rest and the
    // ones after it have no times.
    bool CoolingUnforeseen() const { return projection_.CoolingUnforeseen(); }
    // Row 1 .. rests; a row out of range has no times. Inline: the window
    // and the dry run look at every row after each tick.
    const RestTimes& Rest(int row) const { return projection_.Rest(row); }
    int Rows() const { return projection_.Rows(); }

    const KettleRateEstimator& Rates() const { return rates_; }

private:
    void LearnApproachResiduals();
    // Drops what was kept from earlier ticks once the model has changed.
    void ForgetWhatTheModelChanged();

    const BrewState& brew_;
    EstimateRests inputs_;
    ApproachSettings heater_;
    KettleProfile profile_;
    KettleRateEstimator rates_;
    LearnedApproaches seen_;
    ApproachModel approach_;
    RestCourse course_;
    ScheduleProjection projection_;
    // Counts up whenever the rates, the heater settings, the approaches seen
    // or what the model missed in them may have changed: the residuals are
    // worked out anew from the first three before every layout, and Begin
    // and DropProfile start the model afresh. What is worked out from the
    // model alone stands while this does.
    std::uint64_t modelRevision_ = 0;
    // The modelRevision_ that what is kept from earlier ticks was worked out
    // from.
    std::optional<std::uint64_t> keptFor_;
    std::int64_t lastTickMs_ = 0; // of the last Observe
};

} // namespace maischtakt
