#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Result.h"
#include "settings/RecoverableSettingsFile.h"
#include "settings/SafeCopyRecovery.h"

namespace maischtakt {

class DeferredCredentialStore;
class Dialogs;
class InstallDir;
class SettingsFile;

// Loading the settings at start-up, keeping the last safe copy Setup/Save.txt
// and restoring from it when Setup/Setup.txt is damaged.
class StartUpRecovery : private RecoverableSettingsFile {
public:
    static constexpr std::string_view kCorruptQuestion =
        "Einstellungen korrupt, letzter sicherer Stand wieder herstellen?";

    // All three must outlive this object, and heldPasswords too when given:
    // the store that the settings' passwords go to and that keeps them until
    // the window shows. Setup.txt keeps them as long.
    StartUpRecovery(SettingsFile& settingsFile, const InstallDir& installDir, Dialogs& dialogs,
                    DeferredCredentialStore* heldPasswords = nullptr);

    // Reads Setup/Setup.txt; after a damaged reading asks whether to
    // restore, and No ends the program. After a good one, Setup.txt becomes
    // the new safe copy, and stays as it was read when no safe copy can be
    // written. Then Setup.txt is replaced by the safe copy and read again.
    // Paths follow a directory that line 1 has set.
    StartUpOutcome Run();

    // Copies the bytes of a settings file, with the password lines cut back
    // to their key, to a target that must not exist yet.
    static Result<void> CopyWithoutPasswords(const std::filesystem::path& from, const std::filesystem::path& to);
    static std::string WithoutPasswords(std::string_view bytes);

private:
    std::filesystem::path File() const override;
    std::filesystem::path SafeCopy() const override;
    void Read() override;
    bool ReadFailed() const override;
    std::string WithoutSecrets(std::string_view bytes) const override;
    std::string CorruptQuestion() const override;
    bool SecretsOnlyInFile() const override;
    void StoreSecretsNow() override;

    SettingsFile& settingsFile_;
    const InstallDir& installDir_;
    DeferredCredentialStore* heldPasswords_ = nullptr;
    // The settings file last read: line 1 may move the folder, and then the
    // file of the new folder is read again.
    std::filesystem::path lastRead_;
    SafeCopyRecovery recovery_;
};

} // namespace maischtakt
