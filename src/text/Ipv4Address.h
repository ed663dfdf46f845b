#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace maischtakt {

// An IPv4 address as a brewer types it into an address field: four numbers
// from 0 to 255 of one to three digits each, joined by "."; where a port is
// allowed, optionally followed by ":" and a port from 1 to 65535. Blanks
// and line ends around it are ignored. Gives the address written plainly
// ("010.0.0.01" gives "10.0.0.1", so no reader takes a leading 0 for
// octal), or nothing when the text is no such address.
std::optional<std::string> PlainIpv4Address(std::string_view text, bool portAllowed);

} // namespace maischtakt
