#include "platform/AtomicFile.h"

#include <cerrno>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace maischtakt {
namespace {

constexpr mode_t kNewFileMode = 0666;

std::error_code LastError() {
    const int code = errno;
    return code != 0 ? std::error_code(code, std::generic_category())
                     : std::make_error_code(std::errc::io_error);
}

// After a rename the new name lives in the folder's entry, which reaches
// the disk only with the folder itself: without this a power cut right
// after a save may bring back the old file. The new file is in place
// already, so a folder that cannot be synced changes nothing of the save.
void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Reading the mask means setting it for a moment; no other thread of the
// program creates files.
mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// As many links in a row as the kernel follows in a path.
constexpr int kMaxLinkHops = 40;

// The file a chain of symbolic links ends at; for a dangling link the name
// it points to, which is then created. A relative link counts from its folder.
std::filesystem::path FinalTarget(const std::filesystem::path& target, std::error_code& error) {
    std::filesystem::path current = target;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        // A name that is missing, or cannot be looked at, is the one to write:
        // creating the temporary beside it reports what is wrong.
        std::error_code unknown;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, unknown))) {
            return current;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) {
            return {};
        }
        current = current.parent_path() / next;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {};
}

// A hidden name beside the target that mkstemp makes unique: ".Setup.txt.a1B2c3".
std::vector<char> TemporaryTemplate(const std::filesystem::path& target) {
    const std::string name =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    return pattern;
}

} // namespace

AtomicFile::AtomicFile(const std::filesystem::path& target) {
    target_ = FinalTarget(target, error_);
    if (error_) {
        return;
    }
    std::vector<char> pattern = TemporaryTemplate(target_);
    errno = 0;
    descriptor_ = ::mkstemp(pattern.data());
    if (descriptor_ < 0) {
        error_ = LastError();
        return;
    }
    temporary_ = pattern.data();
    // mkstemp makes the file private; the program's files are as open as any new file.
    if (::fchmod(descriptor_, kNewFileMode & ~CurrentUmask()) != 0) {
        error_ = LastError();
    }
}

AtomicFile::~AtomicFile() {
    Discard();
}

void AtomicFile::Write(std::string_view bytes) {
    while (!error_ && !bytes.empty()) {
        errno = 0;
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            error_ = LastError();
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::error_code AtomicFile::Commit() {
    errno = 0;
    if (!error_ && ::fsync(descriptor_) != 0) {
        error_ = LastError();
    }
    if (descriptor_ >= 0 && ::close(descriptor_) != 0 && !error_) {
        error_ = LastError();
    }
    descriptor_ = -1;
    if (!error_) {
        std::filesystem::rename(temporary_, target_, error_);
    }
    if (!error_) {
        temporary_.clear();
        SyncFolder(target_);
    }
    Discard();
    return error_;
}

const std::filesystem::path& AtomicFile::Temporary() const {
    return temporary_;
}

void AtomicFile::Discard() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

std::error_code AtomicFile::Replace(const std::filesystem::path& target, std::string_view bytes) {
    AtomicFile file(target);
    file.Write(bytes);
    return file.Commit();
}

std::error_code AtomicFile::CreateNew(const std::filesystem::path& target, std::string_view bytes) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
        return std::make_error_code(std::errc::file_exists);
    }
    return Replace(target, bytes);
}

} // namespace maischtakt
