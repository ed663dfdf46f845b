/*
 * Gives SafeCopyRecovery the paths, the reading and the password filter for the settings file. Run
 * hands control to it, and it calls back through the private overrides. The paths are asked of
 * InstallDir on each call, so they follow a folder that a reading has changed.
 */
#include "settings/StartUpRecovery.h"

#include <cstddef>

#include "settings/DeferredCredentialStore.h"
#include "settings/InstallDir.h"
#include "settings/SettingDefs.h"
#include "settings/SettingsFile.h"

namespace maischtakt {
namespace {

// Length of the line end at position (CR LF, CR or LF), 0 when there is none.
std::size_t LineEndLength(std::string_view bytes, std::size_t position) {
    if (position >= bytes.size()) {
        return 0;
    }
    if (bytes[position] == '\r') {
        // A CR as the very last byte counts as a line end of one byte; the bounds check comes
        // before the look at the next byte.
        return position + 1 < bytes.size() && bytes[position + 1] == '\n' ? 2 : 1;
    }
    return bytes[position] == '\n' ? 1 : 0;
}

} // namespace

StartUpRecovery::StartUpRecovery(SettingsFile& settingsFile, const InstallDir& installDir, Dialogs& dialogs,
                                 DeferredCredentialStore* heldPasswords)
    : settingsFile_(settingsFile), installDir_(installDir), heldPasswords_(heldPasswords), recovery_(*this, dialogs) {}

StartUpOutcome StartUpRecovery::Run() { return recovery_.Run(); }

std::filesystem::path StartUpRecovery::File() const { return installDir_.SettingsFile(); }

std::filesystem::path StartUpRecovery::SafeCopy() const { return installDir_.SafeCopyFile(); }

// Damaged settings are asked about in Secure.
void StartUpRecovery::Read() {
    // Noted before loading, because the reading itself may move the folder, after which
    // SettingsFile() names another file.
    lastRead_ = installDir_.SettingsFile();
    static_cast<void>(settingsFile_.LoadSettings(lastRead_));
}

bool StartUpRecovery::ReadFailed() const { return settingsFile_.SettingsCorrupt(); }

std::string StartUpRecovery::WithoutSecrets(std::string_view bytes) const { return WithoutPasswords(bytes); }

std::string StartUpRecovery::CorruptQuestion() const { return std::string(kCorruptQuestion); }

bool StartUpRecovery::SecretsOnlyInFile() const {
    // Once the folder has moved, the held passwords came from the former folder's file, so this is
    // false until the new one is read.
    return heldPasswords_ != nullptr && heldPasswords_->HoldsSecrets() && installDir_.SettingsFile() == lastRead_;
}

void StartUpRecovery::StoreSecretsNow() {
    if (heldPasswords_ != nullptr) {
        static_cast<void>(heldPasswords_->WriteHeld());
    }
}

Result<void> StartUpRecovery::CopyWithoutPasswords(const std::filesystem::path& from, const std::filesystem::path& to) {
    return SafeCopyRecovery::CopyFiltered(from, to, WithoutPasswords);
}

std::string StartUpRecovery::WithoutPasswords(std::string_view bytes) {
    std::string result;
    result.reserve(bytes.size());
    std::size_t start = 0;
    for (int line = 1; start < bytes.size(); ++line) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        const std::size_t lineEnd = LineEndLength(bytes, end);
        if (line >= SettingDefs::PasswordFirstLine && line <= SettingDefs::PasswordLastLine) {
            // The key alone: the password itself lives in the credential store.
            result.append(SettingDefs::ByLine(line).key);
        } else {
            result.append(bytes.substr(start, end - start));
        }
        // The line end is copied as found, even after a password line, so later lines keep their
        // numbers; a last line without one stays so.
        result.append(bytes.substr(end, lineEnd));
        start = end + lineEnd;
    }
    return result;
}

} // namespace maischtakt
