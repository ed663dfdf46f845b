#include "settings/StaleTemporaries.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/AtomicFile.h"

namespace maischtakt {

namespace {

// Removes the temporaries in folder whose name begins with prefix.
void RemoveIn(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code error;
    // Stepped with an error code: a folder that cannot be read to its end
    // stops the clean-up there, never the start.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        const std::string name = entry->path().filename().string();
        // A link is never the program's temporary, whatever its name.
        if (entry->is_regular_file(ignored) && !entry->is_symlink(ignored) && name.starts_with(prefix) &&
            AtomicFile::IsTemporaryName(name)) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

} // namespace

void StaleTemporaries::RemoveFrom(const InstallDir& dir) {
    for (std::string_view folder : InstallDir::kDataFolders) {
        RemoveIn(dir.Below(folder), ".");
    }
}

void StaleTemporaries::RemoveOf(const std::filesystem::path& file) {
    RemoveIn(file.parent_path(), "." + file.filename().string() + ".");
}

} // namespace maischtakt
