/*
 * Builds the parts of one brew around a shared rest table and brew state, and gives the timers
 * their work. The process tick moves the sequencer on and lets the state file, the estimate and
 * the window follow. The send tick takes in what has arrived, applies the manual overrides to the
 * brew state and passes the result to the window, the alarm sound and the devices. Shutting down
 * runs that same send path a last time with the outputs cleared, then stops it.
 */
#include "session/BrewSession.h"

#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"
#include "session/SessionWindow.h"

namespace maischtakt {

// Members are built in the order the header declares them, whatever the order of this list. The
// timers come before the parts that take them by reference, and run control before the sequencer
// and regulation that hold it, so moving a declaration can hand out an unbuilt object. The timer
// callbacks capture this and reach members such as sequencer_ that are built after the timers, so
// they must not fire until the constructor has returned, nor once the session is gone.
BrewSession::BrewSession(Ports ports, std::filesystem::path installDir)
    : clock_(ports.clock), window_(ports.window), settings_(ports.credentials), installDir_(std::move(installDir)),
      settingsOnBrew_(settings_, brew_, ports.dialogs),
      processTick_(ports.scheduler.AddTimer("ProcessTick", 500, true,
                                            [this] {
                                                // The sequencer goes first, so that the state file,
                                                // the estimate and the window follow the brew as
                                                // this tick left it, not as it was 500 ms ago.
                                                sequencer_.ProcessTick();
                                                brewStateKeeper_.Follow();
                                                estimate_.ProcessTick();
                                                window_.ProcessTicked();
                                            })),
      outputTick_(ports.scheduler.AddTimer("OutputTick", 100, false, [this] { regulation_.OnOutputTick(); })),
      sendTick_(ports.scheduler.AddTimer("SendTick", 1000, false, [this] { OnSendTick(); })),
      logTick_(ports.scheduler.AddTimer("LogTick", 5000, false, [this] { OnLogTick(); })),
      logUpdateTick_(ports.scheduler.AddTimer("LogUpdateTick", 30000, false, [this] { window_.OnLogUpdateTick(); })),
      hendiHourTimer_(
          ports.scheduler.AddTimer("HendiHourTimer", 3'600'000, true, [this] { regulation_.OnHendiHour(); })),
      hendiBreakTimer_(
          ports.scheduler.AddTimer("HendiBreakTimer", 5000, false, [this] { regulation_.OnHendiBreakOver(); })),
      timedStartTimer_(ports.scheduler.AddTimer("TimedStartTimer", 1000, false, [this] { window_.TimedStartTick(); })),
      extendRepeat_(ports.scheduler.AddTimer("ExtendRepeat", 200, false, [this] { runControl_.ExtendRest(); })),
      shortenRepeat_(ports.scheduler.AddTimer("ShortenRepeat", 200, false, [this] { runControl_.ShortenRest(); })),
      readTasmota_(
          ports.scheduler.AddTimer("ReadTasmota", 5000, true, [this] { tasmotaThermometer_.ReadTasmotaTimer(); })),
      sensorWatchdog_(
          ports.scheduler.AddTimer("SensorWatchdog", 60'000, false, [this] { regulation_.OnSensorWatchdog(); })),
      timers_{outputTick_,      logTick_,         logUpdateTick_, hendiHourTimer_,
              hendiBreakTimer_, timedStartTimer_, sensorWatchdog_},
      runControl_({table_, brew_, ports.runDisplay, ports.messages, settings_, clock_, ports.dialogs, ports.window,
                   timers_, installDir_},
                  brewLog_),
      sequencer_({table_, brew_, ports.runDisplay, ports.messages, settings_, clock_, ports.dialogs, ports.window,
                  timers_, installDir_},
                 runControl_),
      regulation_(brew_, table_, ports.regulationDisplay, settings_, runControl_, thermometer_, ports.scheduler,
                  hendiHourTimer_, hendiBreakTimer_, sensorWatchdog_),
      regulationSettings_(settings_),
      estimate_(table_, brew_, regulationSettings_, regulation_.Heater(), {clock_, installDir_, ports.messages}),
      operatingModes_(ports.operatingModesDisplay, settings_, ports.dialogs), outputDispatch_(brew_),
      alarmSound_(brew_, ports.sound, installDir_, ports.messages),
      deviceLink_({brew_, ports.messages, ports.receivePortDisplay, settings_, runControl_, regulation_, thermometer_,
                   operatingModes_, ports.udp, clock_, sendTick_}),
      edimaxPlugs_(brew_, outputDispatch_, settings_, ports.http, ports.messages, installDir_),
      tasmotaRelays_(brew_, outputDispatch_, settings_, ports.http, ports.messages),
      tasmotaThermometer_({brew_, settings_, regulation_, thermometer_, ports.http, ports.messages, clock_}),
      logWriter_(brewLog_, brew_, clock_),
      brewStateKeeper_(table_, brew_, clock_, brewLog_, installDir_, ports.messages),
      recipes_(table_, brew_, ports.dialogs, installDir_, ports.window),
      brewResume_({table_, brew_, ports.messages, ports.runDisplay, clock_, ports.dialogs, installDir_, runControl_,
                   brewStateKeeper_, ports.window}) {}

void BrewSession::ShutDown() {
    // The brew state file stays as the brew left it, for the next start to
    // resume: the ticks that run until the program has ended would write the
    // cleared extra functions and the closed brew log into it.
    brewStateKeeper_.SetKeeping(false);
    // Nothing stays on behind the closed program: a forced output or extra
    // function would otherwise be sent as on by this last send tick.
    operatingModes_.SetAllAutomatic();
    // OnSendTick below applies the manual overrides again, so the modes must be automatic before
    // the outputs are cleared. Otherwise a forced output would be back in brew_ by the time it is
    // sent.
    brew_.SetAllOutputsOff();
    brew_.ExtraFunctionActive.fill(false);
    // Must precede OnSendTick, which updates the send flags and then calls the plugs and relays.
    outputDispatch_.SendEveryStateNext();
    OnSendTick();
    // Disabled only now because OnSendTick restarts this timer itself.
    sendTick_.SetEnabled(false);
    readTasmota_.SetEnabled(false);
    logWriter_.CloseBrewLog();
}

// Makes the same Follow call as the process tick but takes no sequencer step, so a pause or stop
// is recorded without moving the brew on.
void BrewSession::FollowBrew() {
    brewStateKeeper_.Follow();
    estimate_.BrewMovedOn();
}

// Everything here works on brew_, so the order decides which state goes out: first the input, then
// the overrides, then those who show or send the result.
void BrewSession::OnSendTick() {
    window_.BeforeOutputsDecided();
    window_.ShowActualTemperature();
    // The overrides are written into brew_ itself, ahead of the images, the datagram and the
    // switching calls, so that these agree on a forced output.
    operatingModes_.ApplyManualOverrides(brew_);
    window_.ShowOutputImages();
    alarmSound_.PlayAlarmSound();
    deviceLink_.SendStatusDatagram();
    // The next tick comes one interval after this send.
    sendTick_.Restart();
    // The plugs and relays both work from outputDispatch_, so its flags have to be brought up to
    // date before either is called.
    outputDispatch_.UpdateSendFlags();
    edimaxPlugs_.SwitchEdimax();
    tasmotaRelays_.SwitchTasmota();
}

// One line of the brew log every 5 s while the log file is open; run
// control opens the file and switches this timer.
void BrewSession::OnLogTick() { logWriter_.AppendBrewLogRecord(); }

} // namespace maischtakt
