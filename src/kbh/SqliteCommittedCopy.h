#pragma once

#include <filesystem>

namespace maischtakt {

// A database whose last writes still stand in a "-wal" or "-journal" file
// beside it: the program's own copy of it with those files, in a private
// folder under the system's temporary directory, removed with the object.
// SQLite makes its committed state out of the copy there (replaying the WAL,
// rolling back an unfinished write) and leaves the brewer's folder exactly
// as it was: no "-shm" or new "-wal" next to the original.
class SqliteCommittedCopy {
public:
    // Whether a side file beside the database holds writes that a read must
    // see (a committed WAL) or undo (the journal of an unfinished write).
    static bool IsNeededFor(const std::filesystem::path& database);

    // Throws SqliteError when the folder or a copy cannot be made.
    explicit SqliteCommittedCopy(const std::filesystem::path& database);
    ~SqliteCommittedCopy();
    SqliteCommittedCopy(const SqliteCommittedCopy&) = delete;
    SqliteCommittedCopy& operator=(const SqliteCommittedCopy&) = delete;

    const std::filesystem::path& Database() const { return database_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path database_;
};

} // namespace maischtakt
