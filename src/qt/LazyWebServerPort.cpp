/*
 * Forwards each call to a socket that the first successful Listen takes from the network library
 * and later ones reuse. Until then SetEvents only remembers its receiver, the other calls do
 * nothing and Unsent reports 0.
 */
#include "qt/LazyWebServerPort.h"

#include "qt/NetworkLibrary.h"

namespace maischtakt {

LazyWebServerPort::LazyWebServerPort(NetworkLibrary& library) : library_(library) {}

LazyWebServerPort::~LazyWebServerPort() = default;

void LazyWebServerPort::SetEvents(WebConnectionEvents& events) {
    events_ = &events;
    if (port_) {
        port_->SetEvents(events);
    }
}

Result<void> LazyWebServerPort::Listen(const std::string& address, int port) {
    if (!port_) {
        NetworkParts* parts = library_.Parts();
        // port_ stays empty here, so a later Listen asks the library again.
        if (parts == nullptr) {
            return Failed{NetworkLibrary::MissingReason()};
        }
        port_ = parts->MakeWebServerPort();
        // A receiver set before the socket existed is handed over now, before listening starts.
        if (events_ != nullptr) {
            port_->SetEvents(*events_);
        }
    }
    return port_->Listen(address, port);
}

void LazyWebServerPort::StopListening() {
    if (port_) {
        port_->StopListening();
    }
}

void LazyWebServerPort::Send(ConnectionId id, const std::string& bytes) {
    if (port_) {
        port_->Send(id, bytes);
    }
}

void LazyWebServerPort::Close(ConnectionId id) {
    if (port_) {
        port_->Close(id);
    }
}

void LazyWebServerPort::Drop(ConnectionId id) {
    if (port_) {
        port_->Drop(id);
    }
}

std::size_t LazyWebServerPort::Unsent(ConnectionId id) const { return port_ ? port_->Unsent(id) : 0; }

} // namespace maischtakt
