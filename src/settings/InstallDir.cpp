/*
 * Builds the program's data paths from one base directory. SetPath is the one place that changes
 * it, for the constructor and Redirect alike, so the cached settings path cannot fall out of step
 * with dir_.
 */
#include "settings/InstallDir.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

#include "settings/InstallDirResolver.h"

namespace maischtakt {

InstallDir::InstallDir(std::filesystem::path dir) { SetPath(std::move(dir)); }

void InstallDir::SetPath(std::filesystem::path dir) {
    dir_ = std::move(dir);
    settingsFile_ = Below("Setup/Setup.txt");
}

const std::filesystem::path& InstallDir::Path() const { return dir_; }

std::filesystem::path InstallDir::Below(std::string_view relative) const {
    return dir_ / std::filesystem::path(relative);
}

std::filesystem::path InstallDir::SafeCopyFile() const { return Below("Setup/Save.txt"); }

std::filesystem::path InstallDir::StandardSettingsFile() const { return Below("Setup/Standard_Setup.txt"); }

bool InstallDir::Redirect(std::string_view directory) {
    std::string portable(directory);
    std::replace(portable.begin(), portable.end(), '\\', '/');
    const std::filesystem::path target(portable);
    std::error_code error;
    // The writability probe comes last because it creates a temporary file below the target. The
    // empty string is refused first, and a failed test leaves both paths as they were.
    if (portable.empty() || !std::filesystem::is_directory(target, error) || !InstallDirResolver::IsWritable(target)) {
        return false;
    }
    SetPath(target);
    return true;
}

} // namespace maischtakt
