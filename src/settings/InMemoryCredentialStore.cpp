/*
 * Keeps secrets in a map that ends with the object: writing replaces an earlier secret under the
 * same key, and reading an unknown key fails.
 */
#include "settings/InMemoryCredentialStore.h"

namespace maischtakt {

Result<std::string> InMemoryCredentialStore::ReadSecret(std::string_view key) {
    const auto found = secrets_.find(key);
    if (found == secrets_.end()) {
        return NoSecretUnder(key);
    }
    return found->second;
}

Result<void> InMemoryCredentialStore::WriteSecret(std::string_view key, const std::string& secret) {
    secrets_.insert_or_assign(std::string(key), secret);
    return {};
}

} // namespace maischtakt
