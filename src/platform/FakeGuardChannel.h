#pragma once

#include <string>
#include <string_view>

#include "platform/GuardChannel.h"

namespace maischtakt {

// A guard in memory for tests: it records what the program wrote, and
// Say and Die play the guard's side.
class FakeGuardChannel : public GuardChannel {
public:
    std::string Start() override;
    bool Running() const override { return running; }
    void Write(std::string_view bytes) override;
    void SetHandlers(BytesHandler onBytes, EndHandler onEnd) override;

    // Bytes from the guard to the program.
    void Say(std::string_view bytes);
    // The guard ends, as a killed one does.
    void Die();

    bool running = false;
    int starts = 0;
    // What the next Start reports; empty for success.
    std::string startFailure;
    // Everything written to every guard, in order.
    std::string written;

private:
    BytesHandler onBytes_;
    EndHandler onEnd_;
};

} // namespace maischtakt
