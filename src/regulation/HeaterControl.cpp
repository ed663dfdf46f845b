#include "regulation/HeaterControl.h"

#include <optional>

#include "core/BrewState.h"
#include "core/Thermometer.h"
#include "text/NumberText.h"
#include "regulation/HendiBreak.h"
#include "regulation/PidController.h"
#include "regulation/RegulationSettings.h"
#include "regulation/Supervision.h"

namespace maischtakt {
namespace {

constexpr std::int64_t kTicksPerSecond = 10;

} // namespace

bool HeaterControl::BoilingRest(const RegulationSettings::Values& settings) const {
    const int set = brew_.SetTemperature;
    return settings.boilContinuously && settings.boilTemperature <= set && set < kTooHotToBoil;
}

// The Hendi interval follows the heat demand only where the brewer uses the
// break at all, the same setting that arms it when a process starts.
void HeaterControl::ArmHendiInterval(const RegulationSettings::Values& settings) {
    if (settings.hendiBreak) {
        hendi_.Arm();
    }
}

void HeaterControl::DecideHeater() {
    supervision_.SuperviseHeater(heatDemand_);
    if (!thermometer_.Actual()) {
        EndHeatDemand();
        return;
    }
    const RegulationSettings::Values& settings = settings_.Current();
    const long double set = brew_.SetTemperature;
    const long double actual = brew_.ActualTemperature;
    // With hysteresis, heating starts only below the target minus the
    // hysteresis and, once going, goes on until the target is reached.
    const long double switchOn = settings.hysteresisOn && !heatDemand_ ? set - settings.heaterHysteresis : set;

    if (BoilingRest(settings)) {
        heatDemand_ = true;
        heaterMode_ = HeaterMode::Continuous;
        ArmHendiInterval(settings);
    } else if (settings.pidRegulator && DecimalLess(actual, set)) {
        heatDemand_ = true;
        heaterMode_ = HeaterMode::Pid;
    } else if (DecimalLess(actual, switchOn)) {
        // Compared here, where the threshold is at hand: a long double
        // handed on to HeatBelow would go through memory.
        HeatBelow(settings, DecimalGreater(actual, switchOn - settings.pulseZone));
    } else {
        EndHeatDemand();
    }
}

void HeaterControl::HeatBelow(const RegulationSettings::Values& settings, bool nearTarget) {
    heatDemand_ = true;
    heaterMode_ = HeaterMode::Continuous;
    ArmHendiInterval(settings);
    if (!nearTarget) {
        return;
    }
    // Close to the target: pulse in the band of the lowest bound above the
    // temperature, and stop while the temperature rises faster than allowed.
    if (settings.pulsedHeating) {
        heaterMode_ = PulseBand(settings, brew_.ActualTemperature);
    }
    if (settings.gradientLimitOn && DecimalGreater(brew_.TemperatureGradient, settings.maxGradient)) {
        heaterMode_ = HeaterMode::Off;
    }
}

HeaterMode HeaterControl::PulseBand(const RegulationSettings::Values& settings, long double actual) const {
    HeaterMode mode = heaterMode_;
    for (int band = kPulseBands; band >= 1; --band) {
        if (actual < settings.bandBounds[static_cast<std::size_t>(band - 1)]) {
            mode = PulseBandMode(band);
        }
    }
    return mode;
}

void HeaterControl::EndHeatDemand() {
    heatDemand_ = false;
    pid_.ClearState();
    hendi_.Disarm();
}

int HeaterControl::PulseBandOutput(int band) {
    // Read afresh on every tick: a changed time takes effect at once,
    // without starting a new period.
    const RegulationSettings::Values& settings = settings_.Current();
    const auto index = static_cast<std::size_t>(band - 1);
    const std::int64_t on = kTicksPerSecond * settings.bandOnSeconds[index];
    const std::int64_t off = kTicksPerSecond * settings.bandOffSeconds[index];
    return pulse_.Step(on, off, brew_.Output(OutputChannel::Heater));
}

void HeaterControl::DriveHeater() {
    int& heater = brew_.Output(OutputChannel::Heater);
    if (hendi_.HendiBreakActive() || !heatDemand_) {
        heater = 0;
    } else {
        if (heaterMode_ != previousHeaterMode_) {
            pulse_.Reset();
        }
        if (const std::optional<int> band = PulseBandOf(heaterMode_)) {
            heater = PulseBandOutput(*band);
        } else if (heaterMode_ == HeaterMode::Continuous) {
            heater = 1;
        } else if (heaterMode_ == HeaterMode::Pid) {
            heater = pid_.PidStep();
        } else {
            heater = 0;
        }
    }
    previousHeaterMode_ = heaterMode_;
}

} // namespace maischtakt
