/*
 * Copies an installation's data folders into the user's folder, walking down recursively and
 * passing paths relative to both roots. MakeFolder prepares a target folder before anything goes
 * into it; CopyFile then adds files that are absent. A failure is recorded as a line in failures_
 * and skips that file or subtree, while the rest goes on. If the root folder itself cannot be
 * made, nothing is copied.
 */
#include "settings/InstallationCopy.h"

#include <string_view>
#include <system_error>
#include <utility>

#include "platform/AtomicFile.h"
#include "settings/FileReader.h"
#include "settings/InstallDir.h"

namespace maischtakt {
namespace {

namespace fs = std::filesystem;

// The reasons a brewer can act on, in the program's language.
std::string Reason(const std::error_code& error) {
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return "keine Schreibberechtigung";
    }
    if (error == std::errc::read_only_file_system) {
        return "schreibgeschützter Datenträger";
    }
    if (error == std::errc::no_space_on_device) {
        return "Datenträger voll";
    }
    if (error == std::errc::not_a_directory || error == std::errc::file_exists) {
        return "eine Datei gleichen Namens ist im Weg";
    }
    if (error == std::errc::io_error) {
        return "Lesefehler";
    }
    return "Fehler " + std::to_string(error.value());
}

} // namespace

InstallationCopy::InstallationCopy(fs::path from, fs::path to) : from_(std::move(from)), to_(std::move(to)) {}

void InstallationCopy::CopyMissing() {
    // The empty relative path stands for the target root itself, in MakeFolder and in Fail.
    if (!MakeFolder({})) {
        return;
    }
    for (std::string_view folder : InstallDir::kDataFolders) {
        std::error_code error;
        if (fs::is_directory(from_ / folder, error)) {
            CopyFolder(fs::path(folder));
        }
    }
}

void InstallationCopy::CopyFolder(const fs::path& relative) {
    if (!MakeFolder(relative)) {
        return;
    }
    std::error_code error;
    fs::directory_iterator entries(from_ / relative, error);
    if (error) {
        Fail(relative, error);
        return;
    }
    for (const fs::directory_entry& entry : entries) {
        const fs::path inner = relative / entry.path().filename();
        // Follows symbolic links, so a linked folder or file is copied as a real one. Anything
        // else, such as a socket or a dangling link, is passed over without a message.
        if (entry.is_directory(error)) {
            CopyFolder(inner);
        } else if (entry.is_regular_file(error)) {
            CopyFile(inner);
        }
    }
}

void InstallationCopy::CopyFile(const fs::path& relative) {
    const fs::path target = to_ / relative;
    std::error_code error;
    // symlink_status does not follow links: a dangling link in the user's folder counts as present
    // and is left alone.
    if (fs::exists(fs::symlink_status(target, error))) {
        return;
    }
    const Result<std::string> bytes = FileReader::ReadAll(from_ / relative);
    if (!bytes) {
        // Every failed read is reported as a read error, including a file above FileReader's size
        // limit.
        Fail(relative, std::make_error_code(std::errc::io_error));
        return;
    }
    // Through a temporary: a copy cut short by a kill would otherwise stay
    // truncated for good, since an existing file is never copied again.
    const Result<void> created = AtomicFile::CreateNew(target, *bytes);
    // A file that turned up between the check above and this step is the user's own, so it is no
    // failure.
    if (!created && created.Code() != std::errc::file_exists) {
        Fail(relative, created.Code());
    }
}

bool InstallationCopy::MakeFolder(const fs::path& relative) {
    const fs::path folder = relative.empty() ? to_ : to_ / relative;
    std::error_code error;
    // create_directories also returns false when the folder is already there; the error code alone
    // tells that from a failure.
    if (!fs::create_directories(folder, error) && error) {
        Fail(relative, error);
        return false;
    }
    if (!fs::is_directory(folder, error)) {
        Fail(relative, std::make_error_code(std::errc::not_a_directory));
        return false;
    }
    const fs::perms perms = fs::status(folder, error).permissions();
    // Adds the owner's bits and keeps the others: 0555 becomes 0755. If that fails the folder
    // still counts as made, and files that cannot be created in it report themselves.
    if (!error && (perms & fs::perms::owner_all) != fs::perms::owner_all) {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
    }
    return true;
}

void InstallationCopy::Fail(const fs::path& relative, const std::error_code& error) {
    // Names the path in the user's folder, even when reading the source was what failed.
    const fs::path target = relative.empty() ? to_ : to_ / relative;
    failures_.push_back("Installationsdatei nicht kopiert: " + target.string() + " (" + Reason(error) + ")");
}

} // namespace maischtakt
