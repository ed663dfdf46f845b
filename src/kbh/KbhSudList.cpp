#include "kbh/KbhSudList.h"

#include "kbh/KbhSchema.h"

namespace maischtakt {

KbhSudList::KbhSudList(const SqliteDb& db, const KbhSchema& schema, int filter)
    : db_(db), sql_(schema.SudListSql(filter)) {
    KbhQuery counting(db_, sql_);
    while (counting.Next()) {
        ++count_;
    }
}

std::unique_ptr<KbhQuery> KbhSudList::RowAt(int index) const {
    if (index < 0 || index >= count_) {
        return nullptr;
    }
    auto row = std::make_unique<KbhQuery>(db_, sql_);
    for (int i = 0; i <= index; ++i) {
        if (!row->Next()) {
            return nullptr;
        }
    }
    return row;
}

} // namespace maischtakt
