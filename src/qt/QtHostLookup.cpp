/*
 * Resolves a host name in the background through QHostInfo, one lookup at a time. Find drops an
 * earlier lookup with its handler, and Found passes on a single address or a failure.
 */
#include "qt/QtHostLookup.h"

#include <QHostAddress>

namespace maischtakt {

QtHostLookup::~QtHostLookup() { Forget(); }

void QtHostLookup::Find(const std::string& host, Handler handler) {
    Forget();
    handler_ = std::move(handler);
    lookup_ = QHostInfo::lookupHost(QString::fromStdString(host), this, &QtHostLookup::Found);
}

void QtHostLookup::Forget() {
    if (lookup_ >= 0) {
        QHostInfo::abortHostLookup(lookup_);
        lookup_ = -1;
    }
    handler_ = nullptr;
}

void QtHostLookup::Found(const QHostInfo& info) {
    // An answer to a lookup that has since been dropped or replaced carries another id and is
    // ignored.
    if (info.lookupId() != lookup_) {
        return;
    }
    // Id and handler are cleared before the call, so a handler that starts a new Find does not
    // have it overwritten afterwards.
    lookup_ = -1;
    Handler handler = std::move(handler_);
    handler_ = nullptr;
    if (!handler) {
        return;
    }
    // IPv4 first: a broker in the home network listens there for certain,
    // on IPv6 perhaps not.
    for (const auto protocol : {QAbstractSocket::IPv4Protocol, QAbstractSocket::IPv6Protocol}) {
        for (const QHostAddress& address : info.addresses()) {
            if (address.protocol() == protocol) {
                handler(address.toString().toStdString());
                return;
            }
        }
    }
    handler(Failed{"Adresse unbekannt."});
}

} // namespace maischtakt
