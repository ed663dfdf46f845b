/*
 * Buffers secrets in front of another store. Until WriteHeld, writes land in held_ and reads look
 * there first, falling through to the real store for other keys; afterwards both go straight
 * through.
 */
#include "settings/DeferredCredentialStore.h"

#include <utility>

namespace maischtakt {

DeferredCredentialStore::DeferredCredentialStore(CredentialStore& store) : store_(store) {}

Result<std::string> DeferredCredentialStore::ReadSecret(std::string_view key) {
    const auto found = held_.find(key);
    if (found != held_.end()) {
        return found->second;
    }
    return store_.ReadSecret(key);
}

Result<void> DeferredCredentialStore::WriteSecret(std::string_view key, const std::string& secret) {
    if (!holding_) {
        return store_.WriteSecret(key, secret);
    }
    held_.insert_or_assign(std::string(key), secret);
    return {};
}

Result<void> DeferredCredentialStore::WriteHeld() {
    holding_ = false;
    Result<void> outcome;
    for (const auto& [key, secret] : held_) {
        Result<void> written = store_.WriteSecret(key, secret);
        // Keeps the first failure alone; later secrets are still tried, and held_ is emptied
        // whatever the outcome.
        if (!written && outcome) {
            outcome = std::move(written);
        }
    }
    held_.clear();
    return outcome;
}

} // namespace maischtakt
