#pragma once

#include <string>
#include <string_view>

#include "platform/Result.h"

namespace maischtakt {

// Where the device passwords live instead of the settings file: one secret
// per key. Implementations never log or show a secret.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // Fails when the store holds nothing under that key or cannot be reached.
    virtual Result<std::string> ReadSecret(std::string_view key) = 0;
    // Fails when the store could not keep it.
    virtual Result<void> WriteSecret(std::string_view key, const std::string& secret) = 0;

protected:
    static Failed NoSecretUnder(std::string_view key) {
        return Failed{"Kein Passwort gespeichert: " + std::string(key)};
    }
};

} // namespace maischtakt
