#pragma once

namespace maischtakt {

struct BrewState;
class RegulationDisplay;
class RegulationSettings;
class RunControl;
class Thermometer;
class Timer;

// Guards of a running brew: a heater that heats without demand or does not
// heat with it, and a sensor that has gone silent. Either pauses the process
// behind the red banner until the brewer acknowledges it. The heater is
// judged only by temperatures a reading gave; the sensor watchdog is
// SensorWatchdog, which run control also starts with the process,
// so a sensor that never sends is found as well.
class Supervision {
public:
    Supervision(BrewState& brew, RegulationDisplay& display, const RegulationSettings& settings, RunControl& runControl,
                const Thermometer& thermometer, Timer& sensorWatchdog);
    Supervision(const Supervision&) = delete;
    Supervision& operator=(const Supervision&) = delete;

    // Runs at the start of every heater decision with the heat demand the
    // previous tick left. Before the first reading it judges nothing, and
    // the first reading becomes both references.
    void SuperviseHeater(bool heatDemand);
    // Pauses a running process and shows the message on the red banner;
    // does nothing while the process is paused or stopped. The message is
    // one of the texts below; its string is made only when it is shown, off
    // the path of the 100 ms tick.
    void RaiseSupervisionAlarm(const char* message);

    // The sensor watchdog, fed by the device links: every usable reading
    // stops it, and after every reading it is started again while the
    // process runs. Starting a running watchdog keeps its interval.
    void StartSensorWatchdog();
    void StopSensorWatchdog();
    bool SensorWatchdogRunning() const;
    // A minute without a usable reading. The watchdog stays on and fires
    // every minute; only a running process is paused by it, and only while
    // the temperature is measured, not simulated.
    void OnSensorWatchdog();

    static constexpr const char* kHeaterStuckOn = "Heizung scheint durchgehend zu heizen! Relais prüfen!";
    static constexpr const char* kHeaterNotHeating = "Heizung scheint nicht zu heizen! Relais prüfen!";
    static constexpr const char* kSensorSilent = "Seit min. 1 Munute kein Temperaturupdate! Sensor prüfen!";

private:
    void FollowHeaterReferences(bool heatDemand);

    BrewState& brew_;
    RegulationDisplay& display_;
    const RegulationSettings& settings_;
    RunControl& runControl_;
    const Thermometer& thermometer_;
    Timer& sensorWatchdog_;
    // The references hold a temperature that a reading gave.
    bool referencesFromReading_ = false;
};

} // namespace maischtakt
