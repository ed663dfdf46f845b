#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "settings/CredentialStore.h"

namespace maischtakt {

// The device passwords in a file of their own that only its owner may read
// (mode 0600), for a desktop without a credential store: kept across
// restarts, and never in the settings files or a log. One line per key,
// "key;secret", with "\", CR and LF in a secret written as "\\", "\r" and "\n".
class PasswordFile : public CredentialStore {
public:
    // Its name in the data folder.
    static constexpr const char* kFileName = "Passwoerter.txt";

    explicit PasswordFile(std::filesystem::path file);

    Result<std::string> ReadSecret(std::string_view key) override;
    // Writes the whole file at once; fails when it could not be written,
    // the secret is kept for this run all the same.
    Result<void> WriteSecret(std::string_view key, const std::string& secret) override;

    const std::filesystem::path& Path() const { return file_; }

private:
    void LoadOnce();

    std::filesystem::path file_;
    bool loaded_ = false;
    std::map<std::string, std::string, std::less<>> secrets_;
};

} // namespace maischtakt
