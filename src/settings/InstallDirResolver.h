#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "settings/InstallDir.h"

namespace maischtakt {

// Where start-up looks for the installation.
struct InstallLocations {
    std::filesystem::path programDir;    // folder of the program file
    std::filesystem::path installedData; // data files of a system-wide installation; may be empty
    std::filesystem::path userDataHome;  // the user's data home, see UserDataHome
};

// Chooses InstallDir at start-up: the program's own folder when it holds the
// installation and can be written (a portable installation), otherwise the
// folder "Maischtakt" in the user's data home, which is first filled with the
// installation's files that it lacks (nothing there is overwritten). A user
// folder made on this start gets the standard settings as its settings file.
class InstallDirResolver {
public:
    // copyFailures gets one German line for each file of the installation
    // that could not be copied into the user folder, for the message log.
    static InstallDir Resolve(const InstallLocations& locations, std::vector<std::string>& copyFailures);

    // XDG_DATA_HOME when set to an absolute path, else HOME + "/.local/share";
    // empty when neither is known. Takes the environment values (or null).
    static std::filesystem::path UserDataHome(const char* xdgDataHome, const char* home);

    // A folder holds the installation when it has the standard settings.
    static bool HoldsInstallation(const std::filesystem::path& dir);
    // Tried by creating and removing a temporary file in the settings folder.
    static bool IsWritable(const std::filesystem::path& dir);
};

} // namespace maischtakt
