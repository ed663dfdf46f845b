#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace maischtakt {

// Fills the user's data folder from an installation's data folders without
// overwriting anything there. What it makes belongs to the user as any new
// file of theirs (folders 0777, files 0666, less the umask), whatever modes
// the installation has: a read-only medium must not pass its modes on, or
// nothing could ever be saved in the copy.
class InstallationCopy {
public:
    InstallationCopy(std::filesystem::path from, std::filesystem::path to);

    // Copies what the user folder lacks. Each file or folder that could not
    // be made gives one German line in Failures.
    void CopyMissing();
    const std::vector<std::string>& Failures() const { return failures_; }

private:
    void CopyFolder(const std::filesystem::path& relative);
    void CopyFile(const std::filesystem::path& relative);
    // A folder of the user's that an earlier start left without write
    // permission for its owner gets it back.
    bool MakeFolder(const std::filesystem::path& relative);
    void Fail(const std::filesystem::path& relative, const std::error_code& error);

    std::filesystem::path from_;
    std::filesystem::path to_;
    std::vector<std::string> failures_;
};

} // namespace maischtakt
