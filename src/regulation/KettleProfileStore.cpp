/*
 * Holds one kettle profile in memory and moves it to and from its file. Load and Forget start from
 * an empty profile, and Save changes memory and file, while SaveProgress changes the file alone.
 * Both saves go through Write, so they share the kept lines and the flag that holds back repeated
 * messages.
 */
#include "regulation/KettleProfileStore.h"

#include <system_error>

#include "platform/MessageLog.h"
#include "regulation/KettleProfileFile.h"
#include "settings/InstallDir.h"

namespace maischtakt {

std::filesystem::path KettleProfileStore::File() const { return installDir_.Below("Setup/Kessel.txt"); }

void KettleProfileStore::Load() {
    profile_ = KettleProfile();
    const std::filesystem::path file = File();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    Result<KettleProfile> read = KettleProfileFile::Read(file);
    if (!read) {
        messages_.Append("Kesseldaten Setup\\Kessel.txt nicht verwendet (" + read.Error() +
                         "), sie werden neu gelernt");
        return;
    }
    profile_ = std::move(read).Value();
}

Result<void> KettleProfileStore::Write(const KettleProfile& profile) {
    Result<void> written = KettleProfileFile::Write(File(), profile, lines_);
    // Two failures, a success and a third failure give two messages: the success clears the flag.
    if (!written && !failureReported_) {
        messages_.Append("Kesseldaten Setup\\Kessel.txt nicht gespeichert: " + written.Error());
    }
    failureReported_ = !written;
    return written;
}

Result<void> KettleProfileStore::Save(const KettleProfile& profile) {
    profile_ = profile;
    profile_.SetUnderwayBrew({});
    return Write(profile_);
}

Result<void> KettleProfileStore::SaveProgress(KettleProfile withBrew, const std::string& underwayBrew) {
    withBrew.SetUnderwayBrew(underwayBrew);
    return Write(withBrew);
}

Result<void> KettleProfileStore::Forget() {
    profile_ = KettleProfile();
    std::error_code error;
    // Removing a file that is not there sets no error, so forgetting twice succeeds.
    std::filesystem::remove(File(), error);
    if (error) {
        return Failed{"Setup\\Kessel.txt kann nicht gelöscht werden: " + error.message(), error};
    }
    return {};
}

} // namespace maischtakt
