#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "settings/CredentialStore.h"

namespace maischtakt {

// A credential store that keeps the secrets written to it in memory until
// WriteHeld, and then passes everything straight on to the real store. The
// start moves the passwords of a settings file through it, so the window
// shows before the platform's store (its libraries, its D-Bus) is reached.
class DeferredCredentialStore : public CredentialStore {
public:
    // store must outlive this object.
    explicit DeferredCredentialStore(CredentialStore& store);

    // A held secret is answered from memory, without asking the store.
    Result<std::string> ReadSecret(std::string_view key) override;
    Result<void> WriteSecret(std::string_view key, const std::string& secret) override;

    // Whether secrets wait in memory that the store does not have yet.
    bool HoldsSecrets() const { return !held_.empty(); }
    // Writes every held secret to the store and holds none from then on.
    // Fails when the store could not keep one; each is tried all the same.
    Result<void> WriteHeld();

private:
    CredentialStore& store_;
    bool holding_ = true;
    std::map<std::string, std::string, std::less<>> held_;
};

} // namespace maischtakt
