#include "settings/StaleTemporaries.h"

#include <filesystem>
#include <system_error>

#include "platform/AtomicFile.h"

namespace maischtakt {

void StaleTemporaries::RemoveFrom(const InstallDir& dir) {
    for (std::string_view folder : InstallDir::kDataFolders) {
        std::error_code error;
        // Stepped with an error code: a folder that cannot be read to its
        // end stops the clean-up there, never the start.
        for (std::filesystem::directory_iterator entry(dir.Below(folder), error), end; !error && entry != end;
             entry.increment(error)) {
            std::error_code ignored;
            // A link is never the program's temporary, whatever its name.
            if (entry->is_regular_file(ignored) && !entry->is_symlink(ignored) &&
                AtomicFile::IsTemporaryName(entry->path().filename().string())) {
                std::filesystem::remove(entry->path(), ignored);
            }
        }
    }
}

} // namespace maischtakt
