#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace maischtakt {

// Where the device passwords live instead of the settings file: one secret
// per key. Implementations never log or show a secret.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // nullopt when the store holds nothing under that key or cannot be reached.
    virtual std::optional<std::string> ReadSecret(std::string_view key) = 0;
    // false when the store could not keep it.
    virtual bool WriteSecret(std::string_view key, const std::string& secret) = 0;
};

} // namespace maischtakt
