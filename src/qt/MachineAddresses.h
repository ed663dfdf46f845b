#pragma once

#include "platform/LocalAddresses.h"

namespace maischtakt {

// This machine's addresses as they were when last read: the interfaces may
// change while the program runs, so the page "Netzwerk" reads them again
// whenever it is shown.
class MachineAddresses : public LocalAddresses {
public:
    virtual void Refresh() = 0;
};

} // namespace maischtakt
