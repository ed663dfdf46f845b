#include "devices/TasmotaProtocol.h"

namespace maischtakt {

namespace {

constexpr std::string_view kTemperature = "\"Temperature\":";
constexpr std::string_view kTempUnit = "\"TempUnit";
// The closing brace of the sensor object and the comma before "TempUnit.
constexpr std::size_t kBetweenMembers = 2;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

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
    if (b < start + kBetweenMembers) {
        return {};
    }
    return std::string(body.substr(start, b - start - kBetweenMembers));
}

TasmotaProtocol::Relay TasmotaProtocol::RelayState(std::string_view body, int relay) {
    if (Trimmed(body) == "{}") {
        return Relay::Missing;
    }
    if (body.find("\"WARNING\"") != std::string_view::npos) {
        return Relay::PasswordNeeded;
    }
    const std::string named = "\"POWER" + std::to_string(relay) + "\":\"";
    std::size_t at = body.find(named);
    std::size_t length = named.size();
    if (at == std::string_view::npos) {
        at = body.find("\"POWER\":\"");
        length = std::string_view("\"POWER\":\"").size();
    }
    if (at == std::string_view::npos) {
        return Relay::Unknown;
    }
    const std::string_view state = body.substr(at + length);
    if (state.starts_with("ON\"")) {
        return Relay::On;
    }
    if (state.starts_with("OFF\"")) {
        return Relay::Off;
    }
    return Relay::Unknown;
}

} // namespace maischtakt
