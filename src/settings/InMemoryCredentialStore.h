#pragma once

#include <functional>
#include <map>
#include <string>

#include "settings/CredentialStore.h"

namespace maischtakt {

// Secrets kept for the run only: for tests, and as the fallback when no
// system credential store can be reached.
class InMemoryCredentialStore : public CredentialStore {
public:
    Result<std::string> ReadSecret(std::string_view key) override;
    Result<void> WriteSecret(std::string_view key, const std::string& secret) override;

private:
    std::map<std::string, std::string, std::less<>> secrets_;
};

} // namespace maischtakt
