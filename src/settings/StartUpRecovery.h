#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace maischtakt {

class Dialogs;
class InstallDir;
class SettingsFile;

enum class StartUpOutcome {
    Continue,  // the settings are loaded; start-up goes on
    EndProgram // the user declined to restore damaged settings
};

// Loading the settings at start-up, keeping the last safe copy Setup/Save.txt
// and restoring from it when Setup/Setup.txt is damaged.
class StartUpRecovery {
public:
    static constexpr std::string_view CorruptQuestion =
        "Einstellungen korrupt, letzter sicherer Stand wieder herstellen?";

    // All three must outlive this object.
    StartUpRecovery(SettingsFile& settingsFile, const InstallDir& installDir, Dialogs& dialogs);

    // ReadSettings, then SecureSettings.
    StartUpOutcome Run();
    // The first reading of Setup/Setup.txt.
    void ReadSettings();
    // After a damaged first reading, asks whether to restore; No ends the
    // program. After a good one, Setup.txt becomes the new safe copy, and
    // stays as it was read when no safe copy can be written. Then Setup.txt
    // is replaced by the safe copy and read again (its outcome is not looked
    // at). Paths follow a directory that line 1 has set.
    StartUpOutcome SecureSettings();

    // Copies the bytes of a settings file, with the password lines cut back
    // to their key, to a target that must not exist yet.
    static Result<void> CopyWithoutPasswords(const std::filesystem::path& from, const std::filesystem::path& to);
    static std::string WithoutPasswords(std::string_view bytes);
    // Whether the safe copy holds the settings file without its passwords
    // already, as after a start that changed nothing since.
    static bool SafeCopyIsCurrent(const std::filesystem::path& settings, const std::filesystem::path& safeCopy);

private:
    SettingsFile& settingsFile_;
    const InstallDir& installDir_;
    Dialogs& dialogs_;
};

} // namespace maischtakt
