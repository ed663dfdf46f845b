#pragma once

#include <array>
#include <string>

#include "core/BrewState.h"

namespace maischtakt {

class MessageLog;

// What a device answered to the commands of one output, told to the brewer
// in the message log once per change: a relay that did not switch, a
// password the device refused, a device that did not answer; and, after such
// a line, that the output switches again.
class ReadBackReport {
public:
    explicit ReadBackReport(MessageLog& log) : log_(log) {}

    // subject names the device and the output ("Tasmota 192.168.1.50 Heizung");
    // fault is empty when the device did as it was told.
    void Report(OutputChannel channel, const std::string& subject, const std::string& fault);

    // The output as the brewer knows it.
    static const char* ChannelName(OutputChannel channel);

private:
    MessageLog& log_;
    // The last fault line of each output; empty while it switches.
    std::array<std::string, 4> last_;
};

} // namespace maischtakt
