#include "qt/LazyHttpPort.h"

#include <QMetaObject>

#include "qt/NetworkLibrary.h"

namespace maischtakt {

LazyHttpPort::LazyHttpPort(NetworkLibrary& library) : library_(library) {}

LazyHttpPort::~LazyHttpPort() = default;

bool LazyHttpPort::LoadNow() {
    if (!port_) {
        if (NetworkParts* parts = library_.Parts()) {
            port_ = parts->MakeHttpPort();
        }
    }
    return port_ != nullptr;
}

void LazyHttpPort::Send(const HttpRequest& request, ReplyHandler handler) {
    if (LoadNow()) {
        port_->Send(request, std::move(handler));
        return;
    }
    // Never within Send: a reply comes later, on the event loop.
    ++failing_;
    QMetaObject::invokeMethod(
        this,
        [this, handler = std::move(handler)] {
            handler(Failed{NetworkLibrary::MissingReason()});
            --failing_;
        },
        Qt::QueuedConnection);
}

std::size_t LazyHttpPort::InFlight() const { return (port_ ? port_->InFlight() : 0) + failing_; }

} // namespace maischtakt
