#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace maischtakt {

// A settings file that start-up keeps a last safe copy of, and restores
// from that copy when the file is damaged (SafeCopyRecovery).
class RecoverableSettingsFile {
public:
    virtual ~RecoverableSettingsFile() = default;

    // Asked anew after every reading: a reading may move the installation.
    virtual std::filesystem::path File() const = 0;
    virtual std::filesystem::path SafeCopy() const = 0;
    // Reads File() into the program's settings.
    virtual void Read() = 0;
    // Whether the last Read() found the file damaged.
    virtual bool ReadFailed() const = 0;
    // The bytes of the file with every secret cut back to its key: the
    // safe copy holds no secret.
    virtual std::string WithoutSecrets(std::string_view bytes) const = 0;
    // Asked with Yes and No after a damaged reading; Yes restores.
    virtual std::string CorruptQuestion() const = 0;
    // Whether secrets read from File() wait for their store still, so that
    // File() must keep them for now.
    virtual bool SecretsOnlyInFile() const { return false; }
    // Puts secrets that wait for their store into it at once.
    virtual void StoreSecretsNow() {}
};

} // namespace maischtakt
