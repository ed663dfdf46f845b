/*
 * Records each lookup and answers it within Find, or, with answerLater set, keeps its handler
 * until Answer; a second waiting Find replaces the first.
 */
#include "platform/FakeHostLookup.h"

namespace maischtakt {

void FakeHostLookup::Find(const std::string& host, Handler handler) {
    asked.push_back(host);
    if (answerLater) {
        pending_ = std::move(handler);
        return;
    }
    const auto known = addresses.find(host);
    handler(known == addresses.end() ? host : known->second);
}

void FakeHostLookup::Answer(const std::string& address) {
    Handler handler = std::move(pending_);
    // Cleared before the call, so a handler may start another lookup.
    pending_ = nullptr;
    if (!handler) {
        return;
    }
    if (address.empty()) {
        handler(Failed{"Adresse unbekannt."});
    } else {
        handler(address);
    }
}

} // namespace maischtakt
