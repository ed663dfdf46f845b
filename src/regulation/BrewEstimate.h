#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "regulation/ApproachSettings.h"
#include "regulation/EstimateRests.h"
#include "regulation/KettleRateEstimator.h"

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
    struct RestTimes {
        std::optional<std::int64_t> beginMs; // the holding time begins
        std::optional<std::int64_t> endMs;
        bool ended = false;
        bool holding = false; // beginMs is the real begin
        // The kettle's temperature at beginMs and at endMs, in °C.
        double beginC = 0;
        double endC = 0;
    };
    // A point of the kettle's estimated course: a tick value and °C.
    struct CoursePoint {
        std::int64_t tickMs = 0;
        double temperatureC = 0;
        bool operator==(const CoursePoint&) const = default;
    };

    BrewEstimate(const RestTable& table, const BrewState& brew, const RegulationSettings& settings)
        : table_(table), brew_(brew), inputs_(table), heater_(settings) {}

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
    std::optional<std::int64_t> EndMs() const { return endMs_; }
    // EndMs leaves out the cooling of a Kühlrast ahead: this kettle has not
    // been cooled yet, so how long it takes is not known. That rest and the
    // ones after it have no times.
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

    const KettleRateEstimator& Rates() const { return rates_; }

private:
    static const RestTimes kNoTimes;

    // The last kelvins before a Heizrast's set temperature, where the heater
    // pulses and the gradient limit cuts it.
    struct Approach {
        int row = 0;
        std::optional<std::int64_t> enteredMs;
        double enteredC = 0;
        bool heaterCut = false;
        // The heater came on again after its cut: the probe stalled below
        // the set temperature.
        bool pulsed = false;
        // The reading when the rest took up its set temperature, in °C.
        double waitBeganC = 0;
    };
    // A finished approach: its middle in °C, its kelvins and minutes.
    struct ApproachRecord {
        double middleC = 0;
        double kelvin = 0;
        double minutes = 0;
        bool coasted = false; // the probe reached the set temperature without another pulse
        // 1 for this brew's own; less for an earlier brew's, from the profile.
        double weight = 1;
        // Where the kettle stood when the rest took up its set temperature.
        double heatedFromC = 0;
    };

    void LearnApproach(std::int64_t tickMs);
    // From tickMs on; the sequencer's ticks lie every 500 ms from
    // tickGridMs, the first it may still see anything on.
    void Project(std::int64_t tickMs, std::int64_t tickGridMs);
    // The current rest's times from the kettle at kettleC, and kettleC and
    // atMs moved on to its end; false where it cannot be foreseen.
    bool ProjectCurrent(std::int64_t tickMs, std::int64_t tickGridMs, double& kettleC, std::int64_t& atMs,
                        RestTimes& times);
    struct LayoutAhead;
    // Puts the times of the rows into rests_: those before the current one
    // ended, the current one's, and those of ahead from atMs on (none where
    // ahead is null).
    void ShowTimes(int rows, int current, const RestTimes& currentTimes, const LayoutAhead* ahead, std::int64_t atMs);
    // Drops what was kept from earlier ticks once the model has changed.
    void ForgetWhatTheModelChanged();
    // A rest that waits toStart minutes for its start condition from atMs;
    // false where the schedule cannot be foreseen from it on.
    bool LayOutWaiting(const EstimateRests::Rest& rest, std::optional<double> toStart, double& kettleC,
                       std::int64_t& atMs, bool& coolingUnforeseen, RestTimes& times) const;
    // The rests after the current one, from the kettle at kettleC at the
    // current rest's end.
    const LayoutAhead& Ahead(int firstRow, double kettleC);
    LayoutAhead LayOutAhead(int firstRow, double kettleC) const;
    std::optional<double> FreePulsingRate(double atC) const;
    // The free pulsing rise, no faster than the gradient limit allows.
    double GradientLimited(double freeRate) const;
    void LearnApproachResiduals();
    double GradientStopMinutes(double heatingRate) const;
    // The model's minutes for an approach, and whether the probe coasts
    // through it on what the water has ahead, the heater off.
    struct ModelledApproach {
        double minutes = 0;
        bool coasts = false;
    };
    std::optional<ModelledApproach> ModelledApproachMinutes(double kelvin, double middleC, double entryC,
                                                            double spentMinutes, bool stalled = false) const;
    double ApproachSpentMinutes(int row, std::int64_t tickMs) const;
    std::optional<double> ApproachMinutes(double kelvin, int setC, double spentMinutes) const;
    // What the approaches seen before took to setC, heated from about fromC
    // (their weighted mean, in minutes); none where none was seen so. The
    // model's coast or stall misses most there, and a brewer brews the same
    // schedule on the same kettle again and again.
    std::optional<double> SeenApproachMinutes(int setC, double fromC) const;
    // heaterRunning: the heater is on already, the reading follows it.
    std::optional<double> MinutesToStart(const EstimateRests::Rest& rest, double fromC, double spentMinutes,
                                         bool heaterRunning) const;
    std::optional<double> MinutesToStartNow(const EstimateRests::Rest& rest, double fromC, std::int64_t tickMs) const;
    // The current rest, waiting for its start condition, laid out from the
    // kettle at kettleC at tickMs, as LayOutWaiting does.
    bool LayOutCurrentWaiting(const EstimateRests::Rest& rest, std::int64_t tickMs, double& kettleC, std::int64_t& atMs,
                              RestTimes& times);
    // Just below a Heizrast's set temperature the switching hysteresis holds
    // a heater that was off off until the kettle has cooled to its lower edge.
    bool HeldOff(const EstimateRests::Rest& rest, double fromC) const;
    std::optional<double> MinutesHeldOff(const EstimateRests::Rest& rest, double fromC) const;
    std::optional<double> LossRate(double atC) const;
    static double AtBegin(const EstimateRests::Rest& rest, double fromC);
    // Where the kettle stands after holding from fromC for minutes.
    double AfterHolding(double fromC, int setC, double minutes) const;
    // Where a Heizrast that holds on the switching hysteresis leaves the
    // kettle after minutes from fromC; none without a hysteresis or the
    // rates for it.
    std::optional<double> AfterHysteresis(const EstimateRests::Rest& rest, double fromC, double minutes) const;
    // Where the rest leaves the kettle after holding for minutes from fromC.
    double AfterRest(const EstimateRests::Rest& rest, double fromC, double minutes) const;
    std::optional<double> FallRate(double atC) const;

    const RestTable& table_;
    const BrewState& brew_;
    EstimateRests inputs_;
    ApproachSettings heater_;
    KettleProfile profile_;
    KettleRateEstimator rates_;
    Approach approach_;
    std::vector<ApproachRecord> approaches_;
    // The first approaches_ came from the profile.
    std::size_t seededApproaches_ = 0;
    // Of this tick, from approaches_: those the probe coasted through, and
    // those it stalled in.
    std::optional<double> coastingResidual_;
    std::optional<double> stallingResidual_;
    // What the residuals were worked out from: they stand until an approach
    // ends, a rate changes or a heater setting does.
    struct ResidualInputs {
        std::size_t approaches = 0;
        std::uint64_t ratesRevision = 0;
        std::uint64_t settingsRevision = 0;
        bool operator==(const ResidualInputs&) const = default;
    };
    std::optional<ResidualInputs> residualsFrom_;
    // Counts up whenever the rates, the heater settings, the approaches seen
    // or what the model missed in them may have changed: the residuals are
    // worked out anew from the first three before every layout, and Begin
    // and DropProfile start the model afresh. What is worked out from the
    // model alone stands while this does.
    std::uint64_t modelRevision_ = 0;
    // The modelRevision_ that what is kept below was worked out from.
    std::optional<std::uint64_t> keptFor_;
    // A Heizrast's cycle on the switching hysteresis at a set temperature:
    // the loss to the air within the hysteresis and the minutes to heat up
    // again from its lower edge. A rest that holds asks for it every tick.
    struct HysteresisCycle {
        int setC = 0;
        std::optional<double> loss;
        std::optional<double> reheat;
    };
    const HysteresisCycle& CycleAt(int setC) const;
    // The cycles asked for since the model last changed, by set temperature.
    // Kept from const lookups: laying a rest out asks for its cycle.
    mutable std::vector<HysteresisCycle> cycles_;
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
    std::optional<StartNow> startNowFrom_;
    WaitingLayout waiting_;
    // The rests after the current one laid out as times from the current
    // rest's end, kept while nothing they follow from has changed: over a
    // holding time the kettle ends each rest at its set temperature, so the
    // rests ahead stand as they were on the last tick.
    struct LayoutAhead {
        struct Inputs {
            int firstRow = 0;
            int rows = 0;
            double kettleC = 0;
            bool coolingUnforeseen = false;
            // Of the rests from firstRow on.
            std::uint64_t restsRevision = 0;
            bool operator==(const Inputs&) const = default;
        };
        Inputs from;
        std::vector<RestTimes> rests;      // from firstRow on
        std::optional<std::int64_t> endMs; // none where a rest ahead cannot be foreseen
        bool coolingUnforeseen = false;
    };
    std::optional<LayoutAhead> ahead_;
    // Counts the layouts of the rests ahead, so that rests_ can tell whether
    // it holds the one of ahead_ already.
    std::uint64_t aheadLayouts_ = 0;
    // What the rows of rests_ other than the current one were last put in
    // from: while a rest holds they stand from tick to tick.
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
    std::optional<ShownTimes> shown_;
    std::vector<RestTimes> rests_;
    std::optional<std::int64_t> endMs_;
    bool coolingUnforeseen_ = false;
    bool heatDemand_ = false;
    std::int64_t lastTickMs_ = 0; // of the last Observe
};

} // namespace maischtakt
