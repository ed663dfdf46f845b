/*
 * Compares each fault with the last one logged for its output, so a lasting fault gives one line.
 */
#include "devices/ReadBackReport.h"

#include "platform/MessageLog.h"

namespace maischtakt {

void ReadBackReport::Report(OutputChannel channel, const std::string& subject, const std::string& fault) {
    std::string& last = last_[static_cast<std::size_t>(channel)];
    if (fault.empty()) {
        // Without an earlier fault a success is not logged.
        if (!last.empty()) {
            log_.Append(subject + ": schaltet wieder");
            last.clear();
        }
        return;
    }
    std::string line = subject + ": " + fault;
    // The subject is part of the comparison, so the same fault at another address is logged again.
    if (line != last) {
        log_.Append(line);
        last = std::move(line);
    }
}

const char* ReadBackReport::ChannelName(OutputChannel channel) {
    switch (channel) {
    case OutputChannel::Heater: return "Heizung";
    case OutputChannel::Stirrer: return "Rührwerk";
    case OutputChannel::Cooling: return "Pumpe";
    case OutputChannel::Alarm: return "Alarm";
    }
    return "";
}

} // namespace maischtakt
