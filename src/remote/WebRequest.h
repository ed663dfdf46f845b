#pragma once

#include <string>
#include <utility>
#include <vector>

namespace maischtakt {

// One request of a browser, as it came over the wire.
struct WebRequest {
    std::string method;
    // The target's path, undecoded, without its query.
    std::string path;
    // The target's query, undecoded, without the "?".
    std::string query;
    // Names in lower case, values with the blanks around them removed.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of the first header of that lower-case name; empty for none.
    const std::string& Header(const std::string& name) const;
};

} // namespace maischtakt
