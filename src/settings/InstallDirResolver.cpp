#include "settings/InstallDirResolver.h"

#include <system_error>

#include "platform/AtomicFile.h"
#include "settings/InstallationCopy.h"

namespace maischtakt {
namespace {

// A user folder made just now starts with the standard settings: without a
// settings file the first start would greet a new brewer with the question
// about damaged settings.
void StartWithStandardSettings(const InstallDir& dir) {
    std::error_code error;
    std::filesystem::copy_file(dir.StandardSettingsFile(), dir.SettingsFile(),
                               std::filesystem::copy_options::skip_existing, error);
}

} // namespace

InstallDir InstallDirResolver::Resolve(const InstallLocations& locations, std::vector<std::string>& copyFailures) {
    const bool portable = HoldsInstallation(locations.programDir);
    if ((portable && IsWritable(locations.programDir)) || locations.userDataHome.empty()) {
        return InstallDir(locations.programDir);
    }
    const std::filesystem::path userDir = locations.userDataHome / "Maischtakt";
    std::error_code error;
    const bool firstStart = !std::filesystem::exists(userDir, error);
    InstallationCopy copy(portable ? locations.programDir : locations.installedData, userDir);
    copy.CopyMissing();
    copyFailures = copy.Failures();
    InstallDir dir(userDir);
    if (firstStart) {
        StartWithStandardSettings(dir);
    }
    return dir;
}

std::filesystem::path InstallDirResolver::UserDataHome(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr) {
        const std::filesystem::path xdg(xdgDataHome);
        if (xdg.is_absolute()) {
            return xdg;
        }
    }
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share";
    }
    return {};
}

bool InstallDirResolver::HoldsInstallation(const std::filesystem::path& dir) {
    std::error_code error;
    return !dir.empty() && std::filesystem::is_regular_file(InstallDir(dir).StandardSettingsFile(), error);
}

bool InstallDirResolver::IsWritable(const std::filesystem::path& dir) {
    // A temporary of its own name touches no file of the folder and no probe
    // of a second instance; it is removed again at once.
    const AtomicFile probe(dir / "Setup" / ".write-test");
    return !probe.Temporary().empty();
}

} // namespace maischtakt
