/*
 * Picks one Sud from a KBH database and keeps what the page shows of it. Each operation opens the
 * database anew, reads version and schema and runs the filtered list; KbhResultOf turns what is
 * thrown on the way into a failed result. SelectSud stores position, counter and name in the
 * members, and Select builds the preview from the row it returns.
 */
#include "kbh/KbhBrowser.h"

#include <algorithm>

#include "kbh/KbhMessages.h"
#include "kbh/KbhPreview.h"
#include "kbh/KbhQuery.h"
#include "kbh/KbhReadError.h"
#include "kbh/KbhResult.h"
#include "kbh/SqliteDb.h"
#include "platform/Dialogs.h"
#include "text/NumberText.h"

namespace maischtakt {

Result<bool> KbhBrowser::ShowKbhSud() {
    return KbhResultOf([this] { return Select(true); });
}

Result<bool> KbhBrowser::SelectKbhSud() {
    return KbhResultOf([this] { return Select(false); });
}

bool KbhBrowser::Select(bool withPreview) {
    const SqliteDb db(databasePath_);
    const auto schema = ReadSchema(db);
    if (!schema) {
        return false;
    }
    // Taken before SelectSud overwrites it, so that the comparison at the end can tell whether the
    // scroll bar moved.
    const int position = scrollPosition_;
    const auto sud = SelectSud(KbhSudList(db, *schema, filter_));
    if (sud == nullptr) {
        preview_.clear();
        return false;
    }
    if (withPreview) {
        KbhPreview(db, *schema, *sud, selectedSudId_, dialogs_).Build(preview_);
    }
    return scrollPosition_ != position;
}

Result<KbhSudEntries> KbhBrowser::ListSuds() {
    return KbhResultOf([this] { return ListSudsOrThrow(); });
}

KbhSudEntries KbhBrowser::ListSudsOrThrow() {
    const SqliteDb db(databasePath_);
    const auto schema = ReadSchema(db);
    return schema ? KbhSudList(db, *schema, filter_).Entries() : KbhSudEntries{};
}

std::optional<KbhSchema> KbhBrowser::ReadSchema(const SqliteDb& db) {
    // The version has to be read first, because the schema is built from its number.
    version_.Read(db);
    if (!db.HasTable("Sud")) {
        return std::nullopt;
    }
    return KbhSchema(version_.Number(), db);
}

std::unique_ptr<KbhQuery> KbhBrowser::SelectSud(const KbhSudList& list) {
    const int count = list.Count();
    if (count == 0) {
        SelectNoSud();
        return nullptr;
    }
    // With 12 Suds, index 20 becomes 11, and so does no index, shown as "12 / 12". An empty list
    // must have returned before this, as its upper bound would be -1.
    const int index = std::clamp(sudIndex_.value_or(count - 1), 0, count - 1);
    sudIndex_ = index;
    scrollMaximum_ = count - 1;
    scrollPosition_ = index;
    counter_ = std::to_string(index + 1) + " / " + std::to_string(count);
    hasSud_ = true;
    auto sud = list.RowAt(index);
    selectedSudId_ = 0;
    try {
        name_ = sud->Text("Sudname");
        selectedSudId_ = RoundToInteger(sud->Number("ID"));
        idText_ = std::to_string(selectedSudId_);
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
    return sud;
}

// The filter lists nothing: no Sud is shown, and none can be imported.
void KbhBrowser::SelectNoSud() {
    // This also drops a request for the last Sud: unless another index is set, the next list with
    // entries opens at its first.
    sudIndex_ = 0;
    scrollMaximum_ = 0;
    scrollPosition_ = 0;
    counter_ = "0 / 0";
    hasSud_ = false;
    idText_.clear();
    name_.clear();
    selectedSudId_ = 0;
}

} // namespace maischtakt
