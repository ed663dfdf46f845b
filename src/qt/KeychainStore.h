#pragma once

#include <QString>

#include "settings/CredentialStore.h"

namespace maischtakt {

// The platform's credential store (the Secret Service on Linux) through
// QtKeychain. Each call waits for its job in a local event loop; the store
// answers within milliseconds, and the timers keep running meanwhile.
class KeychainStore : public CredentialStore {
public:
    explicit KeychainStore(QString service);

    // Whether a credential store answers at all; asked once at start-up.
    bool Reachable();

    std::optional<std::string> ReadSecret(std::string_view key) override;
    bool WriteSecret(std::string_view key, const std::string& secret) override;

private:
    QString service_;
};

} // namespace maischtakt
