#pragma once

#include <filesystem>

#include "settings/InstallDir.h"

namespace maischtakt {

// The temporaries of atomic writes that a kill or a power cut left between
// creating and renaming them (".Setup.txt.a1B2c3"). Start-up removes them
// once the installation is this run's: no other run of the program writes
// there then. Only names of that form, only in the installation's own
// folders, not below them, and only plain files are touched.
class StaleTemporaries {
public:
    static void RemoveFrom(const InstallDir& dir);
    // Only those of one file, in its folder.
    static void RemoveOf(const std::filesystem::path& file);
};

} // namespace maischtakt
