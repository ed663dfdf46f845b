#pragma once

#include <filesystem>
#include <string>

#include "platform/Result.h"
#include "regulation/KettleProfile.h"
#include "regulation/KettleProfileLines.h"

namespace maischtakt {

class InstallDir;
class MessageLog;

// The kettle profile of the installation, Setup/Kessel.txt, as the program
// holds it: read at start-up, written at the end of each brew and while one
// runs, removed when the brewer has the program forget the kettle. A damaged
// or implausible file is ignored with one line in the message log; the next
// write replaces it with what is learned from then on.
class KettleProfileStore {
public:
    KettleProfileStore(const InstallDir& installDir, MessageLog& messages)
        : installDir_(installDir), messages_(messages) {}

    void Load();
    bool HasProfile() const { return !profile_.Empty(); }
    const KettleProfile& Profile() const { return profile_; }
    // Writes profile as one no brew runs on and keeps it as the installation's. A failure goes to
    // the message log once until a write succeeds again.
    Result<void> Save(const KettleProfile& profile);
    // Writes what the brew named underwayBrew has learned so far beside the
    // profile kept, which stays as it is until the brew ends. The file
    // names the brew, so that a resume after a kill carries on its share.
    Result<void> SaveProgress(KettleProfile withBrew, const std::string& underwayBrew);
    // Removes the file; nothing is kept.
    Result<void> Forget();

    std::filesystem::path File() const;

private:
    Result<void> Write(const KettleProfile& profile);

    const InstallDir& installDir_;
    MessageLog& messages_;
    KettleProfile profile_;
    KettleProfileLines lines_;
    bool failureReported_ = false;
};

} // namespace maischtakt
