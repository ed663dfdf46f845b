#pragma once

#include <string>
#include <vector>

namespace maischtakt {

// The IP addresses of this machine that a server can listen on, those other
// machines reach first and the loopback addresses last.
class LocalAddresses {
public:
    virtual ~LocalAddresses() = default;
    virtual std::vector<std::string> List() const = 0;
};

} // namespace maischtakt
