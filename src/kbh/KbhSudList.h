#pragma once

#include <memory>

#include "kbh/KbhQuery.h"

namespace maischtakt {

class KbhSchema;
class SqliteDb;

// The Suds of one filter, in the order SQLite returns them.
class KbhSudList {
public:
    KbhSudList(const SqliteDb& db, const KbhSchema& schema, int filter);

    int Count() const { return count_; }
    // The list's query standing on the Sud at 0-based index; none when the
    // list has no such row.
    std::unique_ptr<KbhQuery> RowAt(int index) const;

private:
    const SqliteDb& db_;
    std::string sql_;
    int count_ = 0;
};

} // namespace maischtakt
