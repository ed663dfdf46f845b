#include "settings/StartUpRecovery.h"

#include <cstddef>
#include <system_error>

#include "platform/Dialogs.h"
#include "platform/AtomicFile.h"
#include "settings/FileReader.h"
#include "settings/InstallDir.h"
#include "settings/SettingDefs.h"
#include "settings/SettingsFile.h"

namespace maischtakt {
namespace {

void Delete(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

// Whether file holds exactly bytes.
bool Holds(const std::filesystem::path& file, std::string_view bytes) {
    const Result<std::string> held = FileReader::ReadAll(file);
    return held && *held == bytes;
}

// The delete and the copy in one step: written through, so a settings file
// that is a link stays one. Without a source there is nothing to copy. A
// copy that cannot be written leaves the settings file as it was, which is
// read next; its next save tells the brewer when the folder takes no files.
// A file that holds the copy already is left as it is: the start waits on
// no disk for it.
void ReplaceByCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    const Result<std::string> bytes = FileReader::ReadAll(from);
    if (bytes) {
        if (!Holds(to, *bytes)) {
            static_cast<void>(AtomicFile::Replace(to, *bytes));
        }
    } else {
        Delete(to);
    }
}

// Length of the line end at position (CR LF, CR or LF), 0 when there is none.
std::size_t LineEndLength(std::string_view bytes, std::size_t position) {
    if (position >= bytes.size()) {
        return 0;
    }
    if (bytes[position] == '\r') {
        return position + 1 < bytes.size() && bytes[position + 1] == '\n' ? 2 : 1;
    }
    return bytes[position] == '\n' ? 1 : 0;
}

} // namespace

StartUpRecovery::StartUpRecovery(SettingsFile& settingsFile, const InstallDir& installDir, Dialogs& dialogs)
    : settingsFile_(settingsFile), installDir_(installDir), dialogs_(dialogs) {}

StartUpOutcome StartUpRecovery::Run() {
    ReadSettings();
    return SecureSettings();
}

// Damaged settings are asked about in SecureSettings.
void StartUpRecovery::ReadSettings() { static_cast<void>(settingsFile_.LoadSettings(installDir_.SettingsFile())); }

StartUpOutcome StartUpRecovery::SecureSettings() {
    const std::filesystem::path settings = installDir_.SettingsFile();
    const std::filesystem::path safeCopy = installDir_.SafeCopyFile();
    if (settingsFile_.SettingsCorrupt()) {
        const DialogAnswer answer = dialogs_.ShowQuestion(std::string(CorruptQuestion), DialogKind::Information,
                                                          DialogButtons::YesNo, DialogAnswer::No);
        if (answer == DialogAnswer::No) {
            return StartUpOutcome::EndProgram;
        }
    } else if (!SafeCopyIsCurrent(settings, safeCopy)) {
        Delete(safeCopy);
        // Replacing Setup.txt by a copy that is not there would delete the
        // brewer's settings: they stay as they were read.
        if (!CopyWithoutPasswords(settings, safeCopy)) {
            return StartUpOutcome::Continue;
        }
    }
    ReplaceByCopy(safeCopy, settings);
    // What still cannot be read keeps its value; the brewer was asked already.
    static_cast<void>(settingsFile_.LoadSettings(settings));
    return StartUpOutcome::Continue;
}

bool StartUpRecovery::SafeCopyIsCurrent(const std::filesystem::path& settings, const std::filesystem::path& safeCopy) {
    const Result<std::string> bytes = FileReader::ReadAll(settings);
    return bytes && Holds(safeCopy, WithoutPasswords(*bytes));
}

Result<void> StartUpRecovery::CopyWithoutPasswords(const std::filesystem::path& from, const std::filesystem::path& to) {
    const Result<std::string> bytes = FileReader::ReadAll(from);
    if (!bytes) {
        return Failed{bytes.Error()};
    }
    return AtomicFile::CreateNew(to, WithoutPasswords(*bytes));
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
        result.append(bytes.substr(end, lineEnd));
        start = end + lineEnd;
    }
    return result;
}

} // namespace maischtakt
