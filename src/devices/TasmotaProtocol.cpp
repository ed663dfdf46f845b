/*
 * Builds the request addresses and picks the few needed members out of the replies by plain text
 * search, without parsing the JSON. SwitchFault is the judge of a power command: it lets
 * RelayState classify the body, then weighs that together with the HTTP status and the state asked
 * for.
 */
#include "devices/TasmotaProtocol.h"

#include "platform/HttpPort.h"

namespace maischtakt {

namespace {

constexpr std::string_view kTemperature = "\"Temperature\":";
constexpr std::string_view kTempUnit = "\"TempUnit";
// The closing brace of the sensor object and the comma before "TempUnit.
constexpr std::size_t kBetweenMembers = 2;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone ends here; the length below needs a first character to count from.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

const char* StateName(bool on) { return on ? "EIN" : "AUS"; }

} // namespace

std::string TasmotaProtocol::SwitchUrl(const std::string& address, int relay, bool on) {
    return "http://" + address + "/cm?cmnd=Power" + std::to_string(relay) + (on ? "%20On" : "%20Off");
}

std::string TasmotaProtocol::StatusUrl(const std::string& address) {
    return "http://" + address + "/cm?cmnd=status%2010";
}

std::string TasmotaProtocol::TemperatureText(std::string_view body) {
    const std::size_t a = body.find(kTemperature);
    const std::size_t b = body.find(kTempUnit);
    if (a == std::string_view::npos || b == std::string_view::npos) {
        return {};
    }
    const std::size_t start = a + kTemperature.size();
    // The positions are unsigned, so if "TempUnit stands before the value or right behind it, the
    // subtraction below would wrap round to a huge length.
    if (b < start + kBetweenMembers) {
        return {};
    }
    // In {"Temperature":21.5},"TempUnit" the text between the two is 21.5}, and dropping two
    // characters leaves 21.5.
    return std::string(body.substr(start, b - start - kBetweenMembers));
}

TasmotaProtocol::Relay TasmotaProtocol::RelayState(std::string_view body, int relay) {
    if (Trimmed(body) == "{}") {
        return Relay::Missing;
    }
    if (body.find("\"WARNING\"") != std::string_view::npos) {
        return Relay::PasswordNeeded;
    }
    // The quote after the number keeps relay 1 from matching "POWER10".
    const std::string named = "\"POWER" + std::to_string(relay) + "\":\"";
    std::size_t at = body.find(named);
    std::size_t length = named.size();
    if (at == std::string_view::npos) {
        // The name without a number is accepted for whichever relay was asked about.
        at = body.find("\"POWER\":\"");
        length = std::string_view("\"POWER\":\"").size();
    }
    if (at == std::string_view::npos) {
        return Relay::Unknown;
    }
    const std::string_view state = body.substr(at + length);
    // The closing quote is part of the test, so a longer word that begins with ON does not count
    // as on.
    if (state.starts_with("ON\"")) {
        return Relay::On;
    }
    if (state.starts_with("OFF\"")) {
        return Relay::Off;
    }
    return Relay::Unknown;
}

std::string TasmotaProtocol::SwitchFault(int relay, bool on, const Result<HttpReply>& received) {
    if (!received) {
        return "keine Antwort (" + received.Error() + ")";
    }
    const HttpReply& reply = *received;
    const std::string relayName = "Relais " + std::to_string(relay);
    const Relay answer = RelayState(reply.body, relay);
    // Comes before the test of the status, because the password warning can arrive with HTTP 200
    // and would otherwise end as an unintelligible reply.
    if (reply.status == 401 || answer == Relay::PasswordNeeded) {
        return "Web-Passwort gesetzt, Schaltbefehl abgelehnt";
    }
    if (reply.status != 200) {
        return "unerwartete Antwort (HTTP " + std::to_string(reply.status) + ")";
    }
    switch (answer) {
    case Relay::Missing: return relayName + " gibt es am Gerät nicht";
    case Relay::On:
    case Relay::Off: {
        const bool reported = answer == Relay::On;
        // A relay that reports the opposite state has answered but not obeyed, which counts as a
        // fault.
        if (reported == on) {
            return {};
        }
        return relayName + " hat nicht geschaltet: meldet " + StateName(reported) + " statt " + StateName(on);
    }
    default: return "unverständliche Antwort";
    }
}

} // namespace maischtakt
