#include "settings/SafeCopyRecovery.h"

#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "settings/FileReader.h"
#include "settings/RecoverableSettingsFile.h"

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

} // namespace

SafeCopyRecovery::SafeCopyRecovery(RecoverableSettingsFile& file, Dialogs& dialogs) : file_(file), dialogs_(dialogs) {}

StartUpOutcome SafeCopyRecovery::Run() {
    file_.Read();
    return Secure();
}

StartUpOutcome SafeCopyRecovery::Secure() {
    const std::filesystem::path settings = file_.File();
    const std::filesystem::path safeCopy = file_.SafeCopy();
    if (file_.ReadFailed()) {
        const DialogAnswer answer = dialogs_.ShowQuestion(file_.CorruptQuestion(), DialogKind::Information,
                                                          DialogButtons::YesNo, DialogAnswer::No);
        if (answer == DialogAnswer::No) {
            return StartUpOutcome::EndProgram;
        }
        // The restore replaces the file, and with it the secrets read from it.
        file_.StoreSecretsNow();
    } else if (!SafeCopyIsCurrent()) {
        Delete(safeCopy);
        // Replacing the file by a copy that is not there would delete the
        // brewer's settings: they stay as they were read.
        if (!CopyFiltered(settings, safeCopy, [this](std::string_view bytes) { return file_.WithoutSecrets(bytes); })) {
            return StartUpOutcome::Continue;
        }
    }
    if (!file_.ReadFailed() && file_.SecretsOnlyInFile()) {
        // A kill before they reach their store must leave them where the
        // next start reads them. The safe copy is current either way.
        return StartUpOutcome::Continue;
    }
    ReplaceByCopy(safeCopy, settings);
    // What still cannot be read keeps its value; the brewer was asked already.
    file_.Read();
    return StartUpOutcome::Continue;
}

void SafeCopyRecovery::ReplaceByExistingCopy(const std::filesystem::path& safeCopy, const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(safeCopy, error)) {
        ReplaceByCopy(safeCopy, file);
    }
}

bool SafeCopyRecovery::SafeCopyIsCurrent() const {
    const Result<std::string> bytes = FileReader::ReadAll(file_.File());
    return bytes && Holds(file_.SafeCopy(), file_.WithoutSecrets(*bytes));
}

Result<void> SafeCopyRecovery::CopyFiltered(const std::filesystem::path& from, const std::filesystem::path& to,
                                            const std::function<std::string(std::string_view)>& filter) {
    const Result<std::string> bytes = FileReader::ReadAll(from);
    if (!bytes) {
        return Failed{bytes.Error()};
    }
    return AtomicFile::CreateNew(to, filter(*bytes));
}

} // namespace maischtakt
