#include "maischtakt-sim/TempInstallDir.h"

#include <random>
#include <string>
#include <system_error>

namespace maischtakt {

TempInstallDir::TempInstallDir() {
    std::random_device random;
    do {
        path_ = std::filesystem::temp_directory_path() /
                ("maischtakt-sim-" + std::to_string(random()) + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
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
