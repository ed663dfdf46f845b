#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devices/GuardMessageReader.h"
#include "devices/GuardPlan.h"

namespace maischtakt {

struct BrewState;
class WindowState;
class MessageLog;
class DeviceLink;
class TasmotaRelays;
class EdimaxPlugs;
class RunControl;
class OperatingModes;
class InstallDir;
class Scheduler;
class Timer;
class GuardChannel;

// What the link to the guard works on; all of it is owned by the main form
// and outlives the link.
struct GuardLinkContext {
    BrewState& brew;
    WindowState& window;
    MessageLog& messages;
    const DeviceLink& deviceLink;
    const TasmotaRelays& relays;
    const EdimaxPlugs& plugs;
    RunControl& runControl;
    OperatingModes& modes;
    const InstallDir& installDir;
    Scheduler& scheduler;
};

// The program's side of its guard process: starts it, tells it over the pipe
// what "everything off" means whenever that changes, gives it a heartbeat
// once a second and its "closed" at a clean end, and starts a new one when
// it dies. Back from a hang behind which its guard switched everything off,
// the program pauses the brew and keeps every output off until the brewer
// starts it again. "Wachdienst nicht aktiv" shows beside the output
// pictures while a brew runs without a guard that could be started.
class GuardLink {
public:
    explicit GuardLink(GuardLinkContext context);
    GuardLink(const GuardLink&) = delete;
    GuardLink& operator=(const GuardLink&) = delete;

    // The guard from now on: started at once and kept running.
    void Attach(GuardChannel& channel);
    // The program ends cleanly: the guard ends too and switches nothing.
    void ProgramClosing();
    // Before the outputs go out: what the guard wrote is taken in first, so
    // a program back from a hang never sends an output on that its guard
    // has switched off.
    void TakeInWhatTheGuardWrote();

    // What the guard is told now.
    GuardPlan CurrentPlan() const;

private:
    void Heartbeat();
    void StartGuard();
    void TellPlanIfChanged();
    void Tell(const std::string& bytes);
    void GuardWrote(std::string_view bytes);
    void GuardEnded();
    void OutputsWereSwitchedOff(const std::string& reason);
    void ShowActivity();

    GuardLinkContext ctx_;
    Timer& heartbeat_;
    GuardChannel* channel_ = nullptr;
    GuardMessageReader reader_;
    // The plan the running guard has; none before it has been told one.
    std::optional<GuardPlan> toldPlan_;
    // The reason the last start failed; empty while a guard could be started.
    std::string startFailure_;
    // The running guard has switched everything off and ends by itself.
    bool guardSwitchedOff_ = false;
    bool closing_ = false;
};

} // namespace maischtakt
