#pragma once

#include <string>

namespace maischtakt {

// The message log below the rest grid: device traffic, failed writes and
// discarded brew states, one line each, for the brewer to read later.
class MessageLog {
public:
    virtual ~MessageLog() = default;
    virtual void Append(std::string line) = 0;
};

} // namespace maischtakt
