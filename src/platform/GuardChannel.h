#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace maischtakt {

// The program's guard process as the program sees it: started, fed over
// the pipe to it, and watched. What the guard writes back arrives later, on
// the window's thread, as calls of the handler; so does its end.
class GuardChannel {
public:
    using BytesHandler = std::function<void(std::string_view bytes)>;
    using EndHandler = std::function<void()>;

    virtual ~GuardChannel() = default;

    // Starts a new guard. The reason in German when none could be started,
    // empty on success.
    virtual std::string Start() = 0;
    // Whether a guard started by Start has not ended yet.
    virtual bool Running() const = 0;
    // Bytes down the pipe to the running guard.
    virtual void Write(std::string_view bytes) = 0;
    virtual void SetHandlers(BytesHandler onBytes, EndHandler onEnd) = 0;
};

} // namespace maischtakt
