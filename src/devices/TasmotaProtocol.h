#pragma once

#include <string>
#include <string_view>

#include "platform/Result.h"

namespace maischtakt {

struct HttpReply;

// The two requests of a Tasmota device and what the program reads from
// their replies. The address is inserted as typed, so a port may follow it.
class TasmotaProtocol {
public:
    // What the reply to a power command says about the relay.
    enum class Relay { On, Off, Missing, PasswordNeeded, Unknown };

    // "http://192.168.1.50/cm?cmnd=Power2%20On"
    static std::string SwitchUrl(const std::string& address, int relay, bool on);
    // "http://192.168.1.50/cm?cmnd=status%2010"
    static std::string StatusUrl(const std::string& address);

    // The text between "Temperature": and the two characters before
    // "TempUnit, as the firmware sends it for one sensor. With several
    // sensors, or another member after Temperature, the text is no number;
    // it is empty when a member is missing.
    static std::string TemperatureText(std::string_view body);
    // A multi-relay device names the relay ("POWER2"), a single-relay one
    // does not ("POWER"); a relay the device lacks is answered with {}.
    // Firmware up to about 8.2 answers a missing web password with HTTP 200
    // and a warning.
    static Relay RelayState(std::string_view body, int relay);
    // Empty when the reply says that the relay switched as asked; otherwise
    // what went wrong, for the brewer.
    static std::string SwitchFault(int relay, bool on, const Result<HttpReply>& received);
};

} // namespace maischtakt
