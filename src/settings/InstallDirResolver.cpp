#include "settings/InstallDirResolver.h"

#include <array>
#include <string_view>
#include <system_error>

#include "platform/AtomicFile.h"

namespace maischtakt {
namespace {

// The folders of an installation that the program reads and writes.
constexpr std::array<std::string_view, 9> kDataFolders{
    "Setup", "settings", "Rezepte", "log", "Graphics", "Sound", "Help", "curl", "import"};

void CopyMissingFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::create_directories(to, error);
    for (std::string_view folder : kDataFolders) {
        const std::filesystem::path source = from / folder;
        if (std::filesystem::is_directory(source, error)) {
            std::filesystem::copy(source, to / folder,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::skip_existing,
                                  error);
        }
    }
}

// A user folder made just now starts with the standard settings: without a
// settings file the first start would greet a new brewer with the question
// about damaged settings.
void StartWithStandardSettings(const InstallDir& dir) {
    std::error_code error;
    std::filesystem::copy_file(dir.StandardSettingsFile(), dir.SettingsFile(),
                               std::filesystem::copy_options::skip_existing, error);
}

} // namespace

InstallDir InstallDirResolver::Resolve(const InstallLocations& locations) {
    const bool portable = HoldsInstallation(locations.programDir);
    if ((portable && IsWritable(locations.programDir)) || locations.userDataHome.empty()) {
        return InstallDir(locations.programDir);
    }
    const std::filesystem::path userDir = locations.userDataHome / "Maischtakt";
    std::error_code error;
    const bool firstStart = !std::filesystem::exists(userDir, error);
    CopyMissingFiles(portable ? locations.programDir : locations.installedData, userDir);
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
