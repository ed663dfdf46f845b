#pragma once

#include <filesystem>
#include <vector>

#include <QFunctionPointer>

namespace maischtakt {

// A library of the program's own that is loaded when its part is first
// needed: the first of the folders that holds it gives its entry point. The
// library stays loaded for the rest of the run, since the objects it makes
// live in its code.
class LibraryEntry {
public:
    // Null when no folder holds a library of that name with that entry point.
    static QFunctionPointer Find(const std::vector<std::filesystem::path>& folders, const char* fileName,
                                 const char* symbol);
};

} // namespace maischtakt
