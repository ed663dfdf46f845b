#include "devices/TasmotaRelays.h"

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

const char* StateName(bool on) { return on ? "EIN" : "AUS"; }

} // namespace

TasmotaRelays::TasmotaRelays(const BrewState& brew, const OutputDispatch& dispatch, const SettingsModel& settings,
                             HttpPort& http, MessageLog& log)
    : brew_(brew), dispatch_(dispatch), settings_(settings), http_(http), report_(log) {}

void TasmotaRelays::SwitchTasmota() {
    slots_.SwitchDue(brew_, dispatch_, settings_, kUseFlags,
                     [this](OutputChannel channel, int state) { Send(channel, state); });
}

void TasmotaRelays::Send(OutputChannel channel, int state) {
    const RelaySettings& keys = kRelaySettings[static_cast<std::size_t>(channel)];
    const std::string address = settings_.Value(keys.address);
    const int relay = static_cast<int>(settings_.Selection(keys.relay).value_or(0)) + 1;
    HttpRequest request;
    request.url = TasmotaProtocol::SwitchUrl(address, relay, state != 0);
    http_.Send(request, [this, channel, address, relay, state](const Result<HttpReply>& reply) {
        Finished(channel, address, relay, state, reply);
    });
}

void TasmotaRelays::Finished(OutputChannel channel, const std::string& address, int relay, int state,
                             const Result<HttpReply>& reply) {
    report_.Report(channel, "Tasmota " + address + " " + ReadBackReport::ChannelName(channel),
                   Fault(relay, state, reply));
    if (const std::optional<int> next = slots_.Finish(channel)) {
        Send(channel, *next);
    }
}

std::string TasmotaRelays::Fault(int relay, int state, const Result<HttpReply>& received) {
    if (!received) {
        return "keine Antwort (" + received.Error() + ")";
    }
    const HttpReply& reply = *received;
    const std::string relayName = "Relais " + std::to_string(relay);
    const TasmotaProtocol::Relay answer = TasmotaProtocol::RelayState(reply.body, relay);
    if (reply.status == 401 || answer == TasmotaProtocol::Relay::PasswordNeeded) {
        return "Web-Passwort gesetzt, Schaltbefehl abgelehnt";
    }
    if (reply.status != 200) {
        return "unerwartete Antwort (HTTP " + std::to_string(reply.status) + ")";
    }
    switch (answer) {
    case TasmotaProtocol::Relay::Missing: return relayName + " gibt es am Gerät nicht";
    case TasmotaProtocol::Relay::On:
    case TasmotaProtocol::Relay::Off: {
        const bool on = answer == TasmotaProtocol::Relay::On;
        if (on == (state != 0)) {
            return {};
        }
        return relayName + " hat nicht geschaltet: meldet " + StateName(on) + " statt " + StateName(state != 0);
    }
    default: return "unverständliche Antwort";
    }
}

} // namespace maischtakt
