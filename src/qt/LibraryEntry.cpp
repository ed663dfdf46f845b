/*
 * Tries the folders in order until one's library resolves the symbol.
 */
#include "qt/LibraryEntry.h"

#include <QLibrary>

#include "qt/Conversions.h"

namespace maischtakt {

QFunctionPointer LibraryEntry::Find(const std::vector<std::filesystem::path>& folders, const char* fileName,
                                    const char* symbol) {
    for (const std::filesystem::path& folder : folders) {
        // Destroying a QLibrary does not unload its file, so the returned pointer outlives this
        // local.
        QLibrary library(ToQString((folder / fileName).string()));
        if (const QFunctionPointer entry = library.resolve(symbol)) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace maischtakt
