#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "devices/GuardMessage.h"

namespace maischtakt {

// The pipe's language: one message a line, its fields separated by one
// blank, each field percent-escaped (every byte but letters, digits and
// ".-_:/" as %XX), so that passwords, XML and paths travel unchanged. The
// first field names the message:
//   hello VERSION
//   plan REPORT-FILE DEVICE-ADDRESS DEVICE-PORT PLUG-OFF-BODY
//        RELAY-COUNT {ADDRESS RELAY}... PLUG-COUNT {ADDRESS USER PASSWORD}...
//   alive | closed | switched-off REASON
class GuardWire {
public:
    static constexpr int kVersion = 1;
    // A plan with eight devices and its XML body takes a few kilobytes; a
    // longer line is no message of the program.
    static constexpr std::size_t kMaxLine = 64 * 1024;

    // The line with its "\n".
    static std::string Encode(const GuardMessage& message);
    // A line without its "\n"; nullopt for anything that is not one whole,
    // well-formed message.
    static std::optional<GuardMessage> Decode(std::string_view line);
};

} // namespace maischtakt
