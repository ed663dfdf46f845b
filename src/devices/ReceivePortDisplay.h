#pragma once

#include <string>

namespace maischtakt {

// Where the brewer learns that no reading can arrive because the receive
// port could not be opened.
class ReceivePortDisplay {
public:
    virtual ~ReceivePortDisplay() = default;
    // An empty failure: the port is open.
    virtual void ShowReceivePortFailure(const std::string& failure) = 0;
};

} // namespace maischtakt
