#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace maischtakt {

// What "everything off" means right now, as the program tells its guard:
// where the status datagram goes, every Tasmota relay and Edimax plug in use,
// the request body that switches a plug off, and the file that takes the
// guard's report.
struct GuardPlan {
    struct TasmotaRelay {
        std::string address; // as typed, a port may follow it
        int relay = 1;

        friend bool operator==(const TasmotaRelay&, const TasmotaRelay&) = default;
    };
    struct EdimaxPlug {
        std::string address;
        std::string user;
        std::string password;

        friend bool operator==(const EdimaxPlug&, const EdimaxPlug&) = default;
    };

    std::string deviceAddress;
    std::uint16_t devicePort = 0;
    std::vector<TasmotaRelay> relays;
    std::vector<EdimaxPlug> plugs;
    // The content of curl/OFF.xml.
    std::string plugOffBody;
    // log/Wachdienst.log of the installation.
    std::string reportFile;

    friend bool operator==(const GuardPlan&, const GuardPlan&) = default;
};

} // namespace maischtakt
