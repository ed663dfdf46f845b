/*
 * Watches the heater by comparing the temperature with a reference that trails it, and raises an
 * alarm when the sensor watchdog fires. SuperviseHeater first updates the references in the brew
 * state and then tests them against the limits. Both guards end in RaiseSupervisionAlarm, which
 * acts only on a running process, so a watchdog that fires again during the pause changes nothing.
 */
#include "regulation/Supervision.h"

#include <optional>

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/RunControl.h"
#include "core/Thermometer.h"
#include "platform/Timer.h"
#include "regulation/RegulationSettings.h"
#include "regulation/RegulationDisplay.h"

namespace maischtakt {

Supervision::Supervision(BrewState& brew, RegulationDisplay& display, const RegulationSettings& settings,
                         RunControl& runControl, const Thermometer& thermometer, Timer& sensorWatchdog)
    : brew_(brew), display_(display), settings_(settings), runControl_(runControl), thermometer_(thermometer),
      sensorWatchdog_(sensorWatchdog) {}

// Without demand the lowest temperature since the demand ended is the
// reference, with demand the highest since it began.
void Supervision::FollowHeaterReferences(bool heatDemand) {
    const long double t = brew_.ActualTemperature;
    if (heatDemand) {
        // The reference not in use is carried along, so that it starts from the latest temperature
        // when the demand turns.
        brew_.HeatOffMinimum = t;
        if (t > brew_.HeatOnMaximum) {
            brew_.HeatOnMaximum = t;
        }
    } else {
        if (t < brew_.HeatOffMinimum) {
            brew_.HeatOffMinimum = t;
        }
        brew_.HeatOnMaximum = t;
    }
}

void Supervision::SuperviseHeater(bool heatDemand) {
    const std::optional<long double>& actual = thermometer_.Actual();
    if (!actual) {
        referencesFromReading_ = false;
        return;
    }
    const long double t = *actual;
    // After a gap in the readings both references start afresh; otherwise a change during the gap
    // would count as the heater's doing.
    if (!referencesFromReading_) {
        brew_.HeatOffMinimum = t;
        brew_.HeatOnMaximum = t;
        referencesFromReading_ = true;
    }
    // Comes before the check of the setting, so the references are current when supervision is
    // switched on during a brew.
    if (brew_.processState == ProcessState::Running) {
        FollowHeaterReferences(heatDemand);
    }
    const RegulationSettings::Values& settings = settings_.Current();
    if (!settings.superviseHeater) {
        return;
    }
    // With a minimum of 60 and a limit of 2, a temperature of 63 without demand raises the alarm.
    if (!heatDemand && DecimalGreater(t, brew_.HeatOffMinimum + settings.overshootLimit)) {
        RaiseSupervisionAlarm(kHeaterStuckOn);
        // The next alarm needs a further rise by the limit; with the old minimum it would come
        // again on the first tick after resuming.
        brew_.HeatOffMinimum = t;
    }
    if (heatDemand && DecimalLess(t, brew_.HeatOnMaximum - settings.undershootLimit)) {
        RaiseSupervisionAlarm(kHeaterNotHeating);
        brew_.HeatOnMaximum = t;
    }
}

void Supervision::RaiseSupervisionAlarm(const char* message) {
    if (brew_.processState != ProcessState::Running) {
        return;
    }
    display_.ShowAlarm(message);
    runControl_.PauseProcess();
    brew_.AlarmHold = true;
}

void Supervision::StartSensorWatchdog() { sensorWatchdog_.SetEnabled(true); }

void Supervision::StopSensorWatchdog() { sensorWatchdog_.SetEnabled(false); }

bool Supervision::SensorWatchdogRunning() const { return sensorWatchdog_.Enabled(); }

void Supervision::OnSensorWatchdog() {
    // The slider gives the temperature, not the sensor.
    if (brew_.SimulationMode) {
        return;
    }
    RaiseSupervisionAlarm(kSensorSilent);
}

} // namespace maischtakt
