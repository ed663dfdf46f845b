#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace maischtakt {

class ApproachSettings;
class KettleRateEstimator;
class LearnedApproaches;

// The last kelvins before a Heizrast's set temperature, where the heater
// pulses and the gradient limit cuts it, as the kettle's learned rates and
// the heater settings give them, with what the model missed in the
// approaches seen so far.
class ApproachModel {
public:
    ApproachModel(const KettleRateEstimator& rates, const ApproachSettings& heater, const LearnedApproaches& seen)
        : rates_(rates), heater_(heater), seen_(seen) {}

    // A fresh start: nothing of the approaches is known to be missed.
    void Reset();
    // The residuals are worked out anew on the next LearnResiduals, the
    // approaches seen having changed.
    void Relearn() { residualsFrom_.reset(); }
    // True where the residuals were worked out anew: the rates, the heater
    // settings or the approaches seen have changed.
    bool LearnResiduals();

    // The minutes for the last kelvins before setC, where the heater pulses
    // and the gradient limit cuts it; spentMinutes of the approach have passed.
    std::optional<double> Minutes(double kelvin, int setC, double spentMinutes) const;
    // The loss to the air at atC in K/min: as learned with both outputs off,
    // else as the heating tells it; none while neither knows it.
    std::optional<double> LossRate(double atC) const;
    // The kettle's fall at atC: the cooling's rate where it is known, else
    // the loss to the air.
    std::optional<double> FallRate(double atC) const;

private:
    // The model's minutes for an approach, and whether the probe coasts
    // through it on what the water has ahead, the heater off.
    struct Modelled {
        double minutes = 0;
        bool coasts = false;
    };
    // What the residuals were worked out from: they stand until an approach
    // ends, a rate changes or a heater setting does.
    struct ResidualInputs {
        std::size_t approaches = 0;
        std::uint64_t ratesRevision = 0;
        std::uint64_t settingsRevision = 0;
        bool operator==(const ResidualInputs&) const = default;
    };

    std::optional<double> FreePulsingRate(double atC) const;
    // The free pulsing rise, no faster than the gradient limit allows.
    double GradientLimited(double freeRate) const;
    double GradientStopMinutes(double heatingRate) const;
    std::optional<Modelled> ModelledMinutes(double kelvin, double middleC, double entryC, double spentMinutes,
                                            bool stalled = false) const;

    const KettleRateEstimator& rates_;
    const ApproachSettings& heater_;
    const LearnedApproaches& seen_;
    // Of this tick, from the approaches seen: those the probe coasted
    // through, and those it stalled in.
    std::optional<double> coastingResidual_;
    std::optional<double> stallingResidual_;
    std::optional<ResidualInputs> residualsFrom_;
};

} // namespace maischtakt
