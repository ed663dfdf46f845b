/*
 * Turns the addresses of the running interfaces into a sorted list of strings, kept until the next
 * Refresh(). The constructor fills it once; List() copies what is kept and does not ask the
 * system.
 */
#include "qt/QtLocalAddresses.h"

#include <algorithm>

#include <QHostAddress>
#include <QNetworkInterface>

#include "qt/Conversions.h"

namespace maischtakt {
namespace {

// Reached by other machines first, IPv4 before IPv6, the loopback last.
int Rank(const QHostAddress& address) {
    const int family = address.protocol() == QAbstractSocket::IPv4Protocol ? 0 : 1;
    return (address.isLoopback() ? 2 : 0) + family;
}

} // namespace

QtLocalAddresses::QtLocalAddresses() { Refresh(); }

std::vector<std::string> QtLocalAddresses::List() const { return addresses_; }

void QtLocalAddresses::Refresh() {
    std::vector<QHostAddress> found;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsUp)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            // True for IPv4's 169.254.x.x as well, so those are left out too.
            if (!address.isLinkLocal()) {
                found.push_back(address);
            }
        }
    }
    // Stable, so addresses of equal rank keep the order the system listed them in.
    std::stable_sort(found.begin(), found.end(),
                     [](const QHostAddress& a, const QHostAddress& b) { return Rank(a) < Rank(b); });
    addresses_.clear();
    for (const QHostAddress& address : found) {
        addresses_.push_back(ToStdString(address.toString()));
    }
}

} // namespace maischtakt
