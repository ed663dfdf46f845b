#pragma once

#include <functional>

#include <QString>

#include "settings/CredentialStore.h"

namespace maischtakt {

// The platform's credential store (the Secret Service on Linux) through
// QtKeychain. Each call waits for its job in a local event loop; the store
// answers within milliseconds, and the timers keep running meanwhile.
class KeychainStore : public CredentialStore {
public:
    // fallback keeps the secrets when the platform's store cannot. Nothing
    // is asked of the platform before the first secret is read or written.
    KeychainStore(QString service, CredentialStore& fallback);

    // Asks once, before the first secret is read or written, whether a
    // credential store answers at all; without one, secrets go to the
    // fallback, and the report set below hears of it then.
    void CheckReachable();
    void SetFallbackReport(std::function<void()> report);

    Result<std::string> ReadSecret(std::string_view key) override;
    Result<void> WriteSecret(std::string_view key, const std::string& secret) override;

    // True when secrets live in the fallback: no store answered, or it
    // failed a request (the brewer declined its prompt to unlock or create
    // a keyring, for example), after which it is not asked again.
    bool UsesFallback() const { return useFallback_; }

private:
    QString service_;
    CredentialStore& fallback_;
    std::function<void()> fallbackReport_;
    bool checked_ = false;
    bool useFallback_ = false;
};

} // namespace maischtakt
