#include "platform/FakeGuardChannel.h"

namespace maischtakt {

std::string FakeGuardChannel::Start() {
    if (!startFailure.empty()) {
        return startFailure;
    }
    ++starts;
    running = true;
    return {};
}

void FakeGuardChannel::Write(std::string_view bytes) {
    if (running) {
        written += bytes;
    }
}

void FakeGuardChannel::SetHandlers(BytesHandler onBytes, EndHandler onEnd) {
    onBytes_ = std::move(onBytes);
    onEnd_ = std::move(onEnd);
}

void FakeGuardChannel::Say(std::string_view bytes) {
    if (onBytes_) {
        onBytes_(bytes);
    }
}

void FakeGuardChannel::Die() {
    running = false;
    if (onEnd_) {
        onEnd_();
    }
}

} // namespace maischtakt
