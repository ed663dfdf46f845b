#pragma once

#include <filesystem>
#include <string>

#include "platform/Result.h"

namespace maischtakt {

// The KBH page's choices between two runs of the program, seven lines in
// import/file.txt: database, a folder carried through unchanged, the two
// stirrer check boxes, stirrer off and on time, the filter.
struct KbhImportState {
    std::string databasePath;
    std::string carriedFolder;
    bool stirrerMash = false;
    bool stirrerBoil = false;
    std::string stirrerOff;
    std::string stirrerOn;
    // A seventh line that is no whole number reads as "Alle" (0).
    int filter = 0;

    // Fails when there is no such file; missing lines read as empty.
    static Result<KbhImportState> Read(const std::filesystem::path& file);
    // The whole file anew, through a temporary that is renamed over it.
    Result<void> Write(const std::filesystem::path& file) const;
};

} // namespace maischtakt
