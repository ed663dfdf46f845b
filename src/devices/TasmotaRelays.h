#pragma once

#include <array>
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
struct GuardPlan;

// The outputs switched by relays of Tasmota devices: on the send ticks that
// OutputDispatch chooses, each output in use gets its relay's power command,
// and the device's answer tells whether the relay switched.
class TasmotaRelays {
public:
    TasmotaRelays(const BrewState& brew, const OutputDispatch& dispatch, const SettingsModel& settings, HttpPort& http,
                  MessageLog& log);
    // The slots' sender refers to this object.
    TasmotaRelays(const TasmotaRelays&) = delete;
    TasmotaRelays& operator=(const TasmotaRelays&) = delete;

    // Heater, stirrer, pump/cooling and alarm in this order.
    void SwitchTasmota();
    // Every relay in use, each once, into what the guard switches off.
    void AddToPlan(GuardPlan& plan) const;

private:
    void Send(OutputChannel channel, int state);
    void Finished(OutputChannel channel, const std::string& address, int relay, int state,
                  const Result<HttpReply>& reply);

    const BrewState& brew_;
    const OutputDispatch& dispatch_;
    const SettingsModel& settings_;
    HttpPort& http_;
    CommandSlots slots_;
    // Made once: the send tick hands it to the slots every second.
    const CommandSlots::Send send_ = [this](OutputChannel channel, int state) { Send(channel, state); };
    ReadBackReport report_;
};

} // namespace maischtakt
