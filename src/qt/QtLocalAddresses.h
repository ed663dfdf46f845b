#pragma once

#include <string>
#include <vector>

#include "qt/MachineAddresses.h"

namespace maischtakt {

// This machine's addresses as the network interfaces that are up have them,
// read when Refresh() is called: the page asks for them after every event.
// IPv6 link-local addresses are left out, since a browser cannot open them
// without the zone the phone does not know.
class QtLocalAddresses : public MachineAddresses {
public:
    QtLocalAddresses();

    std::vector<std::string> List() const override;
    void Refresh() override;

private:
    std::vector<std::string> addresses_;
};

} // namespace maischtakt
