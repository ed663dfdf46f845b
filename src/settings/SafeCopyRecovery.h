#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace maischtakt {

class Dialogs;
class RecoverableSettingsFile;

enum class StartUpOutcome {
    Continue,  // the settings are loaded; start-up goes on
    EndProgram // the user declined to restore damaged settings
};

// Reading a settings file at start-up, keeping its last safe copy and
// restoring from that copy when the file is damaged.
class SafeCopyRecovery {
public:
    // Both must outlive this object.
    SafeCopyRecovery(RecoverableSettingsFile& file, Dialogs& dialogs);

    // The first reading, then Secure.
    StartUpOutcome Run();
    // After a damaged first reading, asks whether to restore; No leaves
    // every file as it is. After a good one, the file becomes the new safe
    // copy, and stays as it was read when no safe copy can be written. Then
    // the file is replaced by the safe copy and read again (its outcome is
    // not looked at), unless the file's secrets are not in their store yet:
    // then the file keeps them until ReplaceByExistingCopy.
    StartUpOutcome Secure();

    // Writes the bytes of the safe copy over the file, through it, unless the
    // file holds them already; without a safe copy the file stays.
    static void ReplaceByExistingCopy(const std::filesystem::path& safeCopy, const std::filesystem::path& file);

    // Copies the bytes of from, filtered, to a target that must not exist yet.
    static Result<void> CopyFiltered(const std::filesystem::path& from, const std::filesystem::path& to,
                                     const std::function<std::string(std::string_view)>& filter);

private:
    // Whether the safe copy holds the file without its secrets already, as
    // after a start that changed nothing since.
    bool SafeCopyIsCurrent() const;

    RecoverableSettingsFile& file_;
    Dialogs& dialogs_;
};

} // namespace maischtakt
