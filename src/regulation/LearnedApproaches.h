#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace maischtakt {

struct BrewState;
class ApproachSettings;
class EstimateRests;
class KettleProfile;

// The approaches to a Heizrast's set temperature seen so far: the last
// kelvins, where the heater pulses and the gradient limit cuts it, as this
// brew's readings show them and as the profile's earlier brews left them.
class LearnedApproaches {
public:
    // A finished approach: its middle in °C, its kelvins and minutes.
    struct Record {
        double middleC = 0;
        double kelvin = 0;
        double minutes = 0;
        bool coasted = false; // the probe reached the set temperature without another pulse
        // 1 for this brew's own; less for an earlier brew's, from the profile.
        double weight = 1;
        // Where the kettle stood when the rest took up its set temperature.
        double heatedFromC = 0;
    };

    LearnedApproaches(const BrewState& brew, const EstimateRests& rests, const ApproachSettings& heater)
        : brew_(brew), rests_(rests), heater_(heater) {}

    // A fresh start from the approaches the profile holds, which may be none.
    void Seed(const KettleProfile& profile);
    // Leaves out those the profile gave.
    void DropSeed();
    // Adds the approaches of this brew's own readings to learned.
    void AddOwnTo(KettleProfile& learned) const;
    // After each sequencer tick: follows the current rest's approach and
    // records it when the rest's holding time starts.
    void Learn(std::int64_t tickMs);

    // How much of the zone's dead time the current approach has behind it.
    // Inline: the estimate asks for it on every tick a rest waits.
    double SpentMinutes(int row, std::int64_t tickMs) const {
        if (approach_.row != row || !approach_.enteredMs) {
            return 0;
        }
        return static_cast<double>(tickMs - *approach_.enteredMs) / kMsPerMinute;
    }
    // What the approaches seen before took to setC, heated from about fromC
    // (their weighted mean, in minutes); none where none was seen so. The
    // model's coast or stall misses most there, and a brewer brews the same
    // schedule on the same kettle again and again.
    std::optional<double> SeenMinutes(int setC, double fromC) const;
    const std::vector<Record>& Seen() const { return seen_; }

private:
    static constexpr double kMsPerMinute = 60'000;

    // The current rest's approach while it is under way.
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

    const BrewState& brew_;
    const EstimateRests& rests_;
    const ApproachSettings& heater_;
    Approach approach_;
    std::vector<Record> seen_;
    // The first seen_ came from the profile.
    std::size_t seeded_ = 0;
};

} // namespace maischtakt
