#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kbh/KbhQuery.h"

namespace maischtakt {

class KbhSchema;
class SqliteDb;

// One Sud of the list: its ID in decimal and its name.
struct KbhSudEntry {
    std::string id;
    std::string name;
};

// The Suds of the list read before a row could not be read, and whether one
// could not.
struct KbhSudEntries {
    std::vector<KbhSudEntry> suds;
    bool failed = false;
};

// The Suds of one filter, in the order SQLite returns them.
class KbhSudList {
public:
    KbhSudList(const SqliteDb& db, const KbhSchema& schema, int filter);

    int Count() const { return count_; }
    // The list's query standing on the Sud at 0-based index; none when the
    // list has no such row.
    std::unique_ptr<KbhQuery> RowAt(int index) const;
    // Every Sud's ID and name, from one run of the list's query.
    KbhSudEntries Entries() const;

private:
    const SqliteDb& db_;
    std::string sql_;
    int count_ = 0;
};

} // namespace maischtakt
