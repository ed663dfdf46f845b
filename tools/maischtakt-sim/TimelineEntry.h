#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace maischtakt {

enum class BrewEvent {
    RestBegan,   // the rest's set temperature applies
    Reached,     // the reading reached the set temperature
    RestStarted, // its holding time began
    RestEnded,
    BrewerCall,
    Acknowledged, // the brewer pressed OK on a banner
    Alarm,        // a supervision alarm paused the process
    Stopped,
};

// The word of an event in the trace; the two that only the timeline shows have none.
inline std::string_view TraceWord(BrewEvent event) {
    switch (event) {
    case BrewEvent::RestStarted: return "RestStarted";
    case BrewEvent::RestEnded: return "RestEnded";
    case BrewEvent::BrewerCall: return "BrewerCall";
    case BrewEvent::Acknowledged: return "Acknowledged";
    case BrewEvent::Alarm: return "Alarm";
    case BrewEvent::Stopped: return "Stopped";
    case BrewEvent::RestBegan:
    case BrewEvent::Reached: break;
    }
    return {};
}

// One line of the printed timeline.
struct TimelineEntry {
    std::uint64_t ms = 0;
    BrewEvent event = BrewEvent::RestBegan;
    int rest = 0;     // row of the rest it concerns, 0 for none
    std::string text; // message of a call or an alarm
};

} // namespace maischtakt
