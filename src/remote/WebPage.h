#pragma once

#include <string>
#include <string_view>

namespace maischtakt {

// The web view's one page, built into the program: German, laid out for a
// phone first. It follows the brew through the event stream and sends the
// commands with key in their header; key must be 32 hex digits, anything
// else is left out.
std::string WebPageHtml(std::string_view key);

} // namespace maischtakt
