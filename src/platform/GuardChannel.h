#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace maischtakt {

// The program's guard process as the program sees it: started, fed over
// the pipe to it, and watched. What the guard writes back arrives later, on
// the window's thread, as calls of the handler; so does its end.
class GuardChannel {
public:
    using BytesHandler = std::function<void(std::string_view bytes)>;
    using EndHandler = std::function<void()>;

    virtual ~GuardChannel() = default;

    // Starts a new guard; the reason in German when none could be started.
    [[nodiscard]] virtual Result<void> Start() = 0;
    // Whether a guard started by Start has not ended yet.
    virtual bool Running() const = 0;
    // Bytes down the pipe to the running guard.
    virtual void Write(std::string_view bytes) = 0;
    virtual void SetHandlers(BytesHandler onBytes, EndHandler onEnd) = 0;
    // Hands over at once what the guard has written and the event loop has
    // not delivered yet: after a hang the loop may run an overdue timer
    // before it looks at the pipe.
    virtual void ReadPending() = 0;
};

} // namespace maischtakt
