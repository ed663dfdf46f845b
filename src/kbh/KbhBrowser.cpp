#include "kbh/KbhBrowser.h"

#include <algorithm>

#include "kbh/KbhMessages.h"
#include "kbh/KbhPreview.h"
#include "kbh/KbhReadError.h"
#include "kbh/KbhSchema.h"
#include "kbh/KbhSudList.h"
#include "kbh/SqliteDb.h"
#include "platform/Dialogs.h"
#include "text/NumberText.h"

namespace maischtakt {

bool KbhBrowser::ShowKbhSud() {
    const SqliteDb db(databasePath_);
    version_.Read(db);
    if (!db.HasTable("Sud")) {
        return false;
    }
    const KbhSchema schema(version_.Number(), db);
    const KbhSudList list(db, schema, filter_);
    bool moved = false;
    std::unique_ptr<KbhQuery> sud;
    selectedSudId_ = 0;
    if (list.Count() > 0) {
        moved = SelectSud(list.Count());
        sud = list.RowAt(sudIndex_);
        try {
            name_ = sud->Text("Sudname");
            selectedSudId_ = RoundToInteger(sud->Number("ID"));
            idText_ = std::to_string(selectedSudId_);
        } catch (const KbhReadError&) {
            dialogs_.ShowNotice(kKbhNoEntry);
        }
    }
    KbhPreview(db, schema, sud.get(), selectedSudId_, dialogs_).Build(preview_);
    return moved;
}

bool KbhBrowser::SelectSud(int count) {
    sudIndex_ = std::clamp(sudIndex_, 0, count - 1);
    scrollMaximum_ = count - 1;
    const bool moved = scrollPosition_ != sudIndex_;
    scrollPosition_ = sudIndex_;
    counter_ = std::to_string(sudIndex_ + 1) + " / " + std::to_string(count);
    return moved;
}

} // namespace maischtakt
