#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/Result.h"

namespace maischtakt {

// Writes a whole file through a temporary file in the same folder that is
// then renamed over the target, so a crash in the middle of a write leaves
// the old file or the new one, never a truncated one. Each write has a
// temporary of its own, so two programs saving the same file at once each
// publish a whole file. A target that is a symbolic link stays one: the file
// at the end of its chain is the one replaced.
class AtomicFile {
public:
    // The mode of any new file, before the umask.
    static constexpr std::filesystem::perms kNewFileMode = std::filesystem::perms(0666);
    // Only its owner may read or write it: for secrets.
    static constexpr std::filesystem::perms kPrivateMode = std::filesystem::perms(0600);

    // Opens a new temporary beside the file target names, with mode less the
    // umask from the start, so the file is never more open than that.
    explicit AtomicFile(const std::filesystem::path& target, std::filesystem::perms mode = kNewFileMode);
    // Removes the temporary unless Commit has published it.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Appends to the temporary. After the first error nothing more is
    // written and Commit fails with that error.
    void Write(std::string_view bytes);
    // Brings the temporary to the disk, renames it over the target and
    // brings the folder's entry to the disk too, so the new file survives a
    // power cut. Fails with the system's error, its text the reason; the
    // target is untouched then.
    Result<void> Commit();
    // Empty when no temporary could be made.
    const std::filesystem::path& Temporary() const;
    // Whether a file name has the form of a temporary, ".Setup.txt.a1B2c3":
    // what a write cut short by a kill or a power cut leaves behind.
    static bool IsTemporaryName(std::string_view fileName);

    // Creates or replaces target. Fails as Commit; the target is untouched then.
    static Result<void> Replace(const std::filesystem::path& target, std::string_view bytes,
                                std::filesystem::perms mode = kNewFileMode);
    // As Replace, but fails with file_exists when target is already there.
    static Result<void> CreateNew(const std::filesystem::path& target, std::string_view bytes);

private:
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
    std::error_code error_;
};

} // namespace maischtakt
