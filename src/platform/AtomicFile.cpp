#include "platform/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace maischtakt {
namespace {

std::error_code LastError() {
    const int code = errno;
    return code != 0 ? std::error_code(code, std::generic_category()) : std::make_error_code(std::errc::io_error);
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

// The part of a temporary's name that mkstemp fills with letters and digits.
constexpr std::string_view kUniqueSuffix = ".XXXXXX";

// A hidden name beside the target that mkstemp makes unique: ".Setup.txt.a1B2c3".
std::vector<char> TemporaryTemplate(const std::filesystem::path& target) {
    const std::string name =
        (target.parent_path() / ("." + target.filename().string() + std::string(kUniqueSuffix))).string();
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    return pattern;
}

// What mkstemp puts in place of the X, whatever the locale.
bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

} // namespace

AtomicFile::AtomicFile(const std::filesystem::path& target, std::filesystem::perms mode) {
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
    // mkstemp makes the file private; the program's files are as open as any
    // new file, unless they hold secrets.
    if (::fchmod(descriptor_, static_cast<mode_t>(mode) & ~CurrentUmask()) != 0) {
        error_ = LastError();
    }
}

AtomicFile::~AtomicFile() { Discard(); }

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

Result<void> AtomicFile::Commit() {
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
    if (error_) {
        return Failed{error_.message(), error_};
    }
    return {};
}

const std::filesystem::path& AtomicFile::Temporary() const { return temporary_; }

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

bool AtomicFile::IsTemporaryName(std::string_view fileName) {
    // The leading dot, at least one character of the target's name, then the suffix.
    if (fileName.size() < 2 + kUniqueSuffix.size() || fileName.front() != '.') {
        return false;
    }
    const std::string_view suffix = fileName.substr(fileName.size() - kUniqueSuffix.size());
    return suffix.front() == '.' && std::all_of(suffix.begin() + 1, suffix.end(), IsAsciiLetterOrDigit);
}

Result<void> AtomicFile::Replace(const std::filesystem::path& target, std::string_view bytes,
                                 std::filesystem::perms mode) {
    AtomicFile file(target, mode);
    file.Write(bytes);
    return file.Commit();
}

Result<void> AtomicFile::CreateNew(const std::filesystem::path& target, std::string_view bytes) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
        const std::error_code exists = std::make_error_code(std::errc::file_exists);
        return Failed{exists.message(), exists};
    }
    return Replace(target, bytes);
}

} // namespace maischtakt
