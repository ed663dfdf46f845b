/*
 * Runs one filter's Sud query in three ways: counted, as a single row, and as a full list of IDs
 * and names. The count is taken once on construction and bounds the index of RowAt from then on.
 */
#include "kbh/KbhSudList.h"

#include <sqlite3.h>

#include "kbh/KbhReadError.h"
#include "kbh/KbhSchema.h"
#include "kbh/SqliteStatement.h"
#include "text/NumberText.h"

namespace maischtakt {

KbhSudList::KbhSudList(const SqliteDb& db, const KbhSchema& schema, int filter)
    : db_(db), sql_(schema.SudListSql(filter)) {
    SqliteStatement counting(db_, "SELECT count(*) FROM (" + sql_ + ")");
    counting.Step();
    count_ = sqlite3_column_int(counting.Handle(), 0);
}

std::unique_ptr<KbhQuery> KbhSudList::RowAt(int index) const {
    if (index < 0 || index >= count_) {
        return nullptr;
    }
    // The same scan as the list's, so the rows come in the list's order.
    auto row = std::make_unique<KbhQuery>(db_, sql_ + " LIMIT 1 OFFSET ?1", index);
    // The query is handed out already standing on its row, so the caller can read values without
    // calling Next.
    return row->Next() ? std::move(row) : nullptr;
}

KbhSudEntries KbhSudList::Entries() const {
    KbhSudEntries entries;
    KbhQuery rows(db_, sql_);
    try {
        while (rows.Next()) {
            entries.suds.push_back({std::to_string(RoundToInteger(rows.Number("ID"))), rows.Text("Sudname")});
        }
    } catch (const KbhReadError&) {
        // Entries completed before the unreadable row are kept.
        entries.failed = true;
    }
    return entries;
}

} // namespace maischtakt
