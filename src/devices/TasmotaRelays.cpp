/*
 * Turns the wanted states of four outputs into HTTP power commands for Tasmota relays and reports
 * how each one ended. SwitchTasmota passes send_ to the slots, Send issues the command, and the
 * reply reaches Finished, which reports it and sends again if the slots hand back another state.
 * AddToPlan stands apart from this cycle and only reads settings. Both tables are read by channel
 * index, so their order has to match.
 */
#include "devices/TasmotaRelays.h"

#include <algorithm>

#include "devices/GuardPlan.h"
#include "devices/TasmotaProtocol.h"
#include "platform/HttpPort.h"
#include "settings/SettingsModel.h"

namespace maischtakt {

namespace {

// Indexed by OutputChannel.
constexpr std::array<Setting, 4> kUseFlags = {Setting::UseTasmotaHeater, Setting::UseTasmotaStirrer,
                                              Setting::UseTasmotaPump, Setting::UseTasmotaAlarm};

struct RelaySettings {
    Setting address;
    Setting relay;
};

// Indexed by OutputChannel.
constexpr std::array<RelaySettings, 4> kRelaySettings = {{
    {Setting::TasmotaHeaterAddress, Setting::TasmotaHeaterRelay},
    {Setting::TasmotaStirrerAddress, Setting::TasmotaStirrerRelay},
    {Setting::TasmotaPumpAddress, Setting::TasmotaPumpRelay},
    {Setting::TasmotaAlarmAddress, Setting::TasmotaAlarmRelay},
}};

} // namespace

TasmotaRelays::TasmotaRelays(const BrewState& brew, const OutputDispatch& dispatch, const SettingsModel& settings,
                             HttpPort& http, MessageLog& log)
    : brew_(brew), dispatch_(dispatch), settings_(settings), http_(http), report_(log) {}

void TasmotaRelays::SwitchTasmota() { slots_.SwitchDue(brew_, dispatch_, settings_, kUseFlags, send_); }

void TasmotaRelays::AddToPlan(GuardPlan& plan) const {
    for (std::size_t i = 0; i < kUseFlags.size(); ++i) {
        if (!settings_.Checked(kUseFlags[i])) {
            continue;
        }
        // The stored selection counts from 0 and relays from 1: selection 2 is relay 3, and no
        // selection is relay 1. Send has to number them the same way, or the guard would switch
        // off a different relay.
        const GuardPlan::TasmotaRelay relay{
            settings_.Value(kRelaySettings[i].address),
            static_cast<int>(settings_.Selection(kRelaySettings[i].relay).value_or(0)) + 1};
        if (std::find(plan.relays.begin(), plan.relays.end(), relay) == plan.relays.end()) {
            plan.relays.push_back(relay);
        }
    }
}

void TasmotaRelays::Send(OutputChannel channel, int state) {
    const RelaySettings& keys = kRelaySettings[static_cast<std::size_t>(channel)];
    const std::string address = settings_.Value(keys.address);
    const int relay = static_cast<int>(settings_.Selection(keys.relay).value_or(0)) + 1;
    HttpRequest request;
    request.url = TasmotaProtocol::SwitchUrl(address, relay, state != 0);
    // Address and relay are captured by value, so a settings change while the request runs does
    // not alter what the answer is checked against.
    http_.Send(request, [this, channel, address, relay, state](const Result<HttpReply>& reply) {
        Finished(channel, address, relay, state, reply);
    });
}

void TasmotaRelays::Finished(OutputChannel channel, const std::string& address, int relay, int state,
                             const Result<HttpReply>& reply) {
    report_.Report(channel, "Tasmota " + address + " " + ReadBackReport::ChannelName(channel),
                   TasmotaProtocol::SwitchFault(relay, state != 0, reply));
    // Send reads the settings again, so this follow-up command already goes to a changed address.
    if (const std::optional<int> next = slots_.Finish(channel)) {
        Send(channel, *next);
    }
}

} // namespace maischtakt
