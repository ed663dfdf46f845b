#include "settings/InMemoryCredentialStore.h"

namespace maischtakt {

std::optional<std::string> InMemoryCredentialStore::ReadSecret(std::string_view key) {
    const auto found = secrets_.find(key);
    if (found == secrets_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool InMemoryCredentialStore::WriteSecret(std::string_view key, const std::string& secret) {
    secrets_.insert_or_assign(std::string(key), secret);
    return true;
}

} // namespace maischtakt
