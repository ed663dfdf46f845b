#pragma once

namespace maischtakt {

class RestTable;
struct BrewState;
class RunDisplay;
class MessageLog;
class SettingsModel;
class Clock;
class Dialogs;
class ProcessEnvironment;
class InstallDir;
struct ProcessTimers;

// The state and ports that the sequencer and run control work on. All of it
// is owned by the main form and outlives both.
struct ProcessContext {
    RestTable& table;
    BrewState& brew;
    RunDisplay& display;
    MessageLog& messages;
    const SettingsModel& settings;
    const Clock& clock;
    Dialogs& dialogs;
    ProcessEnvironment& environment;
    ProcessTimers& timers;
    const InstallDir& installDir;
};

} // namespace maischtakt
