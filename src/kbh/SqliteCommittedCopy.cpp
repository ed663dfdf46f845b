#include "kbh/SqliteCommittedCopy.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "kbh/SqliteError.h"

namespace maischtakt {

namespace {

// The files SQLite keeps beside a database while writes are not yet in it.
constexpr const char* kSideFiles[] = {"-wal", "-journal"};

std::filesystem::path Beside(const std::filesystem::path& database, const char* suffix) {
    return database.string() + suffix;
}

} // namespace

bool SqliteCommittedCopy::IsNeededFor(const std::filesystem::path& database) {
    std::error_code ignored;
    for (const char* suffix : kSideFiles) {
        if (std::filesystem::is_regular_file(Beside(database, suffix), ignored)) {
            return true;
        }
    }
    return false;
}

SqliteCommittedCopy::SqliteCommittedCopy(const std::filesystem::path& database) {
    // mkdtemp makes the folder for this process alone, so nobody can put a
    // file of theirs under the copy's name first.
    std::string pattern = (std::filesystem::temp_directory_path() / "maischtakt-kbh-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw SqliteError("no temporary folder for a copy of " + database.string());
    }
    folder_ = pattern;
    database_ = folder_ / "kb_daten.sqlite";
    std::error_code error;
    std::error_code absent;
    // The side files first: a checkpoint that moves WAL frames into the
    // database while the copies are made leaves them in both copies.
    for (const char* suffix : kSideFiles) {
        const std::filesystem::path side = Beside(database, suffix);
        if (!error && std::filesystem::is_regular_file(side, absent)) {
            std::filesystem::copy_file(side, Beside(database_, suffix), error);
        }
    }
    if (!error) {
        std::filesystem::copy_file(database, database_, error);
    }
    if (error) {
        std::filesystem::remove_all(folder_, error);
        throw SqliteError("unable to open database file: " + database.string());
    }
}

SqliteCommittedCopy::~SqliteCommittedCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

} // namespace maischtakt
