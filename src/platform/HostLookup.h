#pragma once

#include <functional>
#include <string>

#include "platform/Result.h"

namespace maischtakt {

// Finds the address of a host by its name without holding the window up:
// the answer arrives later, on the window's thread, as one call of the
// handler with the address in digits ("192.168.178.20") or the reason in
// German why there is none. A name that is an address already comes back
// as it is.
class HostLookup {
public:
    using Handler = std::function<void(const Result<std::string>&)>;

    virtual ~HostLookup() = default;
    // Any lookup still under way is forgotten: its handler is not called.
    virtual void Find(const std::string& host, Handler handler) = 0;
    virtual void Forget() = 0;
};

} // namespace maischtakt
