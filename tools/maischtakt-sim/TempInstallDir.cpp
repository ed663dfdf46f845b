#include "maischtakt-sim/TempInstallDir.h"

#include <cstdlib>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace maischtakt {
namespace {

// Memory-backed on Linux: the program brings every settings write to the
// disk, and a throwaway folder there makes those writes cost no disk waits.
const std::filesystem::path kMemoryFolder = "/dev/shm";

} // namespace

std::vector<std::filesystem::path> TempInstallDir::Roots() {
    const char* chosen = std::getenv("TMPDIR");
    if (chosen != nullptr && *chosen != '\0') {
        return {std::filesystem::temp_directory_path()};
    }
    std::vector<std::filesystem::path> roots;
    std::error_code error;
    if (std::filesystem::is_directory(kMemoryFolder, error)) {
        roots.push_back(kMemoryFolder);
    }
    roots.push_back(std::filesystem::temp_directory_path());
    return roots;
}

// The first root that takes a new folder; a name that exists already is
// drawn again.
TempInstallDir::TempInstallDir() {
    std::random_device random;
    const std::vector<std::filesystem::path> roots = Roots();
    std::size_t root = 0;
    while (path_.empty()) {
        const std::filesystem::path candidate =
            roots[root] / ("maischtakt-sim-" + std::to_string(random()) + std::to_string(random()));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate;
        } else if (error && ++root == roots.size()) {
            throw std::filesystem::filesystem_error("cannot create a temporary folder", candidate, error);
        }
    }
    CreateFolders(path_);
}

void TempInstallDir::CreateFolders(const std::filesystem::path& installDir) {
    for (const char* folder : {"Setup", "log", "Rezepte", "settings"}) {
        std::filesystem::create_directories(installDir / folder);
    }
}

TempInstallDir::~TempInstallDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace maischtakt
