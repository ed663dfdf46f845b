#pragma once

#include <string>
#include <string_view>

#include "platform/GuardChannel.h"

namespace maischtakt {

// A guard in memory for tests: it records what the program wrote, and
// Say and Die play the guard's side.
class FakeGuardChannel : public GuardChannel {
public:
    Result<void> Start() override;
    bool Running() const override { return running; }
    void Write(std::string_view bytes) override;
    void SetHandlers(BytesHandler onBytes, EndHandler onEnd) override;
    void ReadPending() override;

    // Bytes from the guard to the program.
    void Say(std::string_view bytes);
    // Bytes the guard wrote that wait in the pipe until the program reads
    // them (ReadPending) or the event loop delivers them (Deliver).
    void Queue(std::string_view bytes);
    void Deliver();
    // The guard ends, as a killed one does.
    void Die();

    bool running = false;
    int starts = 0;
    // What the next Start reports; empty for success.
    std::string startFailure;
    // Everything written to every guard, in order.
    std::string written;

private:
    std::string queued_;
    BytesHandler onBytes_;
    EndHandler onEnd_;
};

} // namespace maischtakt
