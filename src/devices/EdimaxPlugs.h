#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/BrewState.h"
#include "devices/CommandSlots.h"
#include "devices/ReadBackReport.h"
#include "platform/Result.h"

namespace maischtakt {

class OutputDispatch;
class SettingsModel;
class HttpPort;
struct HttpReply;
class MessageLog;
class InstallDir;
struct GuardPlan;

// The outputs switched by Edimax smart plugs: on the send ticks that
// OutputDispatch chooses, each output in use POSTs ON.xml or OFF.xml from the
// installation's folder curl to its plug, first with Basic, then with Digest
// authentication. The second request starts when the first has ended, and
// the plug's answers tell whether it switched.
class EdimaxPlugs {
public:
    EdimaxPlugs(const BrewState& brew, const OutputDispatch& dispatch, const SettingsModel& settings, HttpPort& http,
                MessageLog& log, const InstallDir& installDir);
    // The slots' sender refers to this object.
    EdimaxPlugs(const EdimaxPlugs&) = delete;
    EdimaxPlugs& operator=(const EdimaxPlugs&) = delete;

    // Heater, stirrer, pump/cooling and alarm in this order.
    void SwitchEdimax();
    // Every plug in use, each once, and OFF.xml into what the guard switches off.
    void AddToPlan(GuardPlan& plan) const;

private:
    // One command as it goes out twice: the settings as they were when it started.
    struct Command {
        OutputChannel channel;
        std::string address;
        std::string user;
        std::string password;
        std::string body;
    };

    void Send(OutputChannel channel, int state);
    Result<std::string> RequestBody(const std::string& file) const;
    void SendDigest(const Command& command, const Result<HttpReply>& basic);
    void Finished(OutputChannel channel, const std::string& address, const std::string& fault);

    const BrewState& brew_;
    const OutputDispatch& dispatch_;
    const SettingsModel& settings_;
    HttpPort& http_;
    const InstallDir& installDir_;
    CommandSlots slots_;
    // Made once: the send tick hands it to the slots every second.
    const CommandSlots::Send send_ = [this](OutputChannel channel, int state) { Send(channel, state); };
    ReadBackReport report_;
};

} // namespace maischtakt
