/*
 * Stands in for a guard process by passing bytes and its end straight to the handlers, on the
 * caller's stack. Say passes bytes on at once, while Queue gathers them until Deliver or
 * ReadPending.
 */
#include "platform/FakeGuardChannel.h"

namespace maischtakt {

Result<void> FakeGuardChannel::Start() {
    if (!startFailure.empty()) {
        return Failed{startFailure};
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

void FakeGuardChannel::Queue(std::string_view bytes) { queued_ += bytes; }

void FakeGuardChannel::Deliver() {
    // Emptied before the handler runs, so bytes it queues wait for the next Deliver.
    const std::string bytes = std::move(queued_);
    queued_.clear();
    if (!bytes.empty()) {
        Say(bytes);
    }
}

void FakeGuardChannel::ReadPending() { Deliver(); }

void FakeGuardChannel::Die() {
    // Cleared first, so a handler that calls Start again leaves the channel running.
    running = false;
    if (onEnd_) {
        onEnd_();
    }
}

} // namespace maischtakt
