#include "regulation/OutputRegulation.h"

#include "core/BrewState.h"

namespace maischtakt {

OutputRegulation::OutputRegulation(BrewState& brew, const RestTable& table, RegulationDisplay& display,
                                   const SettingsModel& settings, RunControl& runControl,
                                   const Thermometer& thermometer, Scheduler& scheduler, Timer& hendiHourTimer,
                                   Timer& hendiBreakTimer, Timer& sensorWatchdog)
    : brew_(brew), settings_(settings), hendi_(hendiHourTimer, hendiBreakTimer),
      supervision_(brew, display, settings_, runControl, thermometer, sensorWatchdog),
      pid_(brew, display, settings_, scheduler), heater_(brew, settings_, thermometer, supervision_, pid_, hendi_),
      stirrer_(brew, table, settings_), cooling_(brew, settings_), alarm_(brew) {}

void OutputRegulation::OnOutputTick() {
    // A supervision alarm freezes heater, stirrer and cooling; the alarm
    // itself goes on pulsing.
    if (!brew_.AlarmHold) {
        heater_.DecideHeater();
        heater_.DriveHeater();
        stirrer_.DecideStirrer(heater_.HeatDemand());
        stirrer_.DriveStirrer();
        cooling_.DecideCooling();
        cooling_.DriveCooling();
    }
    alarm_.DecideAlarm();
    alarm_.DriveAlarm();
    HoldOutputsUnlessRunning();
}

// The sequencer switches this tick off only on its next 500 ms tick after a
// pause or stop, and a supervision alarm pauses the process in the middle of
// a tick. Nothing may heat, stir or cool in between.
void OutputRegulation::HoldOutputsUnlessRunning() {
    if (brew_.processState == ProcessState::Running) {
        return;
    }
    brew_.Output(OutputChannel::Heater) = 0;
    brew_.Output(OutputChannel::Stirrer) = 0;
    brew_.Output(OutputChannel::Cooling) = 0;
    if (brew_.processState == ProcessState::Stopped) {
        brew_.Output(OutputChannel::Alarm) = 0;
    }
}

} // namespace maischtakt
