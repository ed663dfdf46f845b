#pragma once

namespace maischtakt {

class HttpPort;

// The end of the program waits for the device requests in flight, so the
// off states of the last send tick reach the devices: the event loop runs,
// without the user's input, until the port has none left or limitMs passed.
// Each request ends by its own time-out, so the limit is only a last guard.
class RequestDrain {
public:
    // True when nothing is in flight any more.
    static bool Wait(const HttpPort& port, int limitMs);
};

} // namespace maischtakt
