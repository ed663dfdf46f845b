#pragma once

#include <QString>

#include "settings/CredentialStore.h"
#include "settings/InMemoryCredentialStore.h"

namespace maischtakt {

// The platform's credential store (the Secret Service on Linux) through
// QtKeychain. Each call waits for its job in a local event loop; the store
// answers within milliseconds, and the timers keep running meanwhile.
class KeychainStore : public CredentialStore {
public:
    explicit KeychainStore(QString service);

    // Asks once, at start-up, whether a credential store answers at all;
    // without one, secrets are kept in memory for this run.
    void CheckReachable();

    std::optional<std::string> ReadSecret(std::string_view key) override;
    bool WriteSecret(std::string_view key, const std::string& secret) override;

    // True when secrets live in memory for this run only: no store answered,
    // or it failed a request (the brewer declined its prompt to unlock or
    // create a keyring, for example), after which it is not asked again.
    bool KeptInMemory() const { return inMemory_; }

private:
    QString service_;
    bool inMemory_ = false;
    InMemoryCredentialStore memory_;
};

} // namespace maischtakt
