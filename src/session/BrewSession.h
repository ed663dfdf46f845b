#pragma once

#include <filesystem>

#include "brewlog/BrewLogFile.h"
#include "core/BrewLiveLog.h"
#include "core/BrewLogWriter.h"
#include "core/BrewState.h"
#include "core/BrewStateKeeper.h"
#include "core/ProcessTimers.h"
#include "core/RestTable.h"
#include "core/RunControl.h"
#include "core/Sequencer.h"
#include "core/Thermometer.h"
#include "devices/AlarmSound.h"
#include "devices/DeviceLink.h"
#include "devices/EdimaxPlugs.h"
#include "devices/OperatingModes.h"
#include "devices/OutputDispatch.h"
#include "devices/TasmotaRelays.h"
#include "devices/TasmotaThermometer.h"
#include "regulation/EndOfBrewEstimate.h"
#include "regulation/OutputRegulation.h"
#include "regulation/RegulationSettings.h"
#include "session/BrewResume.h"
#include "session/BrewSettingsEffects.h"
#include "session/RecipeLoader.h"
#include "settings/InstallDir.h"
#include "settings/SettingsModel.h"

namespace maischtakt {

class Clock;
class Scheduler;
class Dialogs;
class Timer;
class CredentialStore;
class UdpPort;
class SoundPort;
class HttpPort;
class MessageLog;
class RunDisplay;
class RegulationDisplay;
class ReceivePortDisplay;
class OperatingModesDisplay;
class SessionWindow;

// One brew on one kettle without a window: the settings, the rest table and
// the brew state, the run control, sequencer and regulation, the controller
// device, the Tasmota relays and thermometer, the Edimax plugs, the brew log
// and the brew state file, and every timer they run on. It is built from
// ports; the window wraps it, and the dry run, the fuzz harnesses and the
// benchmarks drive it as it is.
class BrewSession {
public:
    struct Ports {
        const Clock& clock;
        Scheduler& scheduler;
        Dialogs& dialogs;
        CredentialStore& credentials;
        UdpPort& udp;
        SoundPort& sound;
        HttpPort& http;
        MessageLog& messages;
        SessionWindow& window;
        RunDisplay& runDisplay;
        RegulationDisplay& regulationDisplay;
        ReceivePortDisplay& receivePortDisplay;
        OperatingModesDisplay& operatingModesDisplay;
    };

    BrewSession(Ports ports, std::filesystem::path installDir);
    BrewSession(const BrewSession&) = delete;
    BrewSession& operator=(const BrewSession&) = delete;

    // The end of the program, asked or not: switches every output off and
    // sends that once. The send tick and the temperature poll stop there, so
    // nothing goes out after it. The brew log is closed; the brew state file
    // stays, so the next start offers to resume the brew.
    void ShutDown();
    // Right after a brewer's action that may have moved the brew on: start,
    // pause and stop reach the brew state file at once, not a tick later,
    // and the estimate lays the schedule out from this moment.
    void FollowBrew();

    SettingsModel& Settings() { return settings_; }
    // What a changed setting does to the brew.
    BrewSettingsEffects& SettingsOnBrew() { return settingsOnBrew_; }
    maischtakt::InstallDir& InstallDir() { return installDir_; }
    RestTable& Table() { return table_; }
    BrewState& Brew() { return brew_; }
    // Where every reading of the kettle goes in, corrected as it arrives.
    Thermometer& KettleThermometer() { return thermometer_; }
    BrewLogFile& BrewLog() { return brewLog_; }
    RunControl& Run() { return runControl_; }
    Sequencer& Sequence() { return sequencer_; }
    OutputRegulation& Regulation() { return regulation_; }
    const RegulationSettings& RegulationSetup() const { return regulationSettings_; }
    const EndOfBrewEstimate& Estimate() const { return estimate_; }
    // The estimate and the kettle profile it learns into.
    EndOfBrewEstimate& Estimate() { return estimate_; }
    OperatingModes& Modes() { return operatingModes_; }
    OutputDispatch& Dispatch() { return outputDispatch_; }
    DeviceLink& Link() { return deviceLink_; }
    TasmotaRelays& Relays() { return tasmotaRelays_; }
    EdimaxPlugs& Plugs() { return edimaxPlugs_; }
    BrewStateKeeper& StateKeeper() { return brewStateKeeper_; }
    RecipeLoader& Recipes() { return recipes_; }
    // The offer at start-up to go on with a brew that a crash or a power cut interrupted.
    BrewResume& Resume() { return brewResume_; }
    const BrewLiveLog& LiveLog() const { return liveLog_; }

    // The send tick, once a second from start-up to the end.
    Timer& SendTick() { return sendTick_; }
    Timer& LogUpdateTick() { return logUpdateTick_; }
    Timer& TimedStartTimer() { return timedStartTimer_; }
    // The repeat of +1 and -1 while their button is held.
    Timer& ExtendRepeat() { return extendRepeat_; }
    Timer& ShortenRepeat() { return shortenRepeat_; }
    // A minute without a usable reading pauses a running brew.
    Timer& SensorWatchdog() { return sensorWatchdog_; }

private:
    // Timer handlers.
    // The send tick, once a second from start-up to the end.
    void OnSendTick();
    void OnLogTick();

    const Clock& clock_;
    SessionWindow& window_;
    SettingsModel settings_;
    maischtakt::InstallDir installDir_;
    RestTable table_;
    BrewState brew_;
    BrewSettingsEffects settingsOnBrew_;
    Thermometer thermometer_{brew_};
    BrewLogFile brewLog_;

    Timer& processTick_;
    Timer& outputTick_;
    Timer& sendTick_;
    Timer& logTick_;
    Timer& logUpdateTick_;
    Timer& hendiHourTimer_;
    Timer& hendiBreakTimer_;
    Timer& timedStartTimer_;
    Timer& extendRepeat_;
    Timer& shortenRepeat_;
    Timer& readTasmota_;
    Timer& sensorWatchdog_;
    ProcessTimers timers_;

    RunControl runControl_;
    Sequencer sequencer_;
    OutputRegulation regulation_;
    RegulationSettings regulationSettings_;
    EndOfBrewEstimate estimate_;
    OperatingModes operatingModes_;
    OutputDispatch outputDispatch_;
    AlarmSound alarmSound_;
    DeviceLink deviceLink_;
    EdimaxPlugs edimaxPlugs_;
    TasmotaRelays tasmotaRelays_;
    TasmotaThermometer tasmotaThermometer_;
    BrewLogWriter logWriter_;
    BrewLiveLog liveLog_{brew_};
    BrewStateKeeper brewStateKeeper_;
    RecipeLoader recipes_;
    BrewResume brewResume_;
};

} // namespace maischtakt
