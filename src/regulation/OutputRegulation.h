#pragma once

#include "regulation/AlarmControl.h"
#include "regulation/CoolingControl.h"
#include "regulation/HeaterControl.h"
#include "regulation/HendiBreak.h"
#include "regulation/PidController.h"
#include "regulation/RegulationSettings.h"
#include "regulation/StirrerControl.h"
#include "regulation/Supervision.h"

namespace maischtakt {

struct BrewState;
class RestTable;
class RegulationDisplay;
class SettingsModel;
class RunControl;
class Scheduler;
class Thermometer;
class Timer;

// The output regulation of a brew: every 100 ms it turns the actual and the
// set temperature into the states of heater, stirrer, pump/cooling and alarm,
// and it supervises heater and sensor. It makes the PID tick on the scheduler;
// the Hendi timers and the sensor watchdog belong to the
// window, which starts and stops them with the process.
class OutputRegulation {
public:
    OutputRegulation(BrewState& brew, const RestTable& table, RegulationDisplay& display, const SettingsModel& settings,
                     RunControl& runControl, const Thermometer& thermometer, Scheduler& scheduler,
                     Timer& hendiHourTimer, Timer& hendiBreakTimer, Timer& sensorWatchdog);
    OutputRegulation(const OutputRegulation&) = delete;
    OutputRegulation& operator=(const OutputRegulation&) = delete;

    // Handler of OutputTick, the 100 ms regulation tick.
    void OnOutputTick();
    // Handlers of the Hendi break's two timers.
    void OnHendiHour() { hendi_.OnHendiHour(); }
    void OnHendiBreakOver() { hendi_.OnHendiBreakOver(); }
    void OnSensorWatchdog() { supervision_.OnSensorWatchdog(); }

    // The sensor watchdog, for the device links: stop on every usable
    // reading, start after every reading while the process runs.
    void StartSensorWatchdog() { supervision_.StartSensorWatchdog(); }
    void StopSensorWatchdog() { supervision_.StopSensorWatchdog(); }

    const HeaterControl& Heater() const { return heater_; }
    const PidController& Pid() const { return pid_; }
    const StirrerControl& Stirrer() const { return stirrer_; }
    const CoolingControl& Cooling() const { return cooling_; }
    const AlarmControl& Alarm() const { return alarm_; }
    const Supervision& Supervisor() const { return supervision_; }
    const HendiBreak& Hendi() const { return hendi_; }

private:
    void HoldOutputsUnlessRunning();

    BrewState& brew_;
    RegulationSettings settings_;
    HendiBreak hendi_;
    Supervision supervision_;
    PidController pid_;
    HeaterControl heater_;
    StirrerControl stirrer_;
    CoolingControl cooling_;
    AlarmControl alarm_;
};

} // namespace maischtakt
