#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kbh/KbhSchema.h"
#include "kbh/KbhSudList.h"
#include "kbh/KbhVersion.h"
#include "platform/Result.h"

namespace maischtakt {

class Dialogs;
class KbhQuery;
class SqliteDb;

// The Sud picked from a KBH database and what the page shows of it: the
// filtered Sud list, the position in it, name, ID and the preview. Its
// choices and what it shows are the page's own; the operations that read the
// database live with the SQLite code, which the program reaches through
// KbhDatabase only.
class KbhBrowser {
public:
    explicit KbhBrowser(Dialogs& dialogs) : dialogs_(dialogs) {}

    // Opens the database, reads its version, selects the Sud at the index
    // and builds the preview. True when the selection moved the scroll bar.
    // Fails with SQLite's reason when the database cannot be opened or a
    // query fails; what was shown until then stays.
    Result<bool> ShowKbhSud();
    // The same without the preview, which reads the tables of the rests and
    // hops: what an import needs before it reads its own.
    Result<bool> SelectKbhSud();
    // Every Sud of the filter's list, from one query; nothing for a
    // database without Sud table. Fails as ShowKbhSud.
    Result<KbhSudEntries> ListSuds();

    void SetDatabasePath(std::filesystem::path path) { databasePath_ = std::move(path); }
    const std::filesystem::path& DatabasePath() const { return databasePath_; }
    const KbhVersion& Version() const { return version_; }
    // Item index of the status filter.
    void SetFilter(int filter) { filter_ = filter; }
    int Filter() const { return filter_; }
    void SetSudIndex(int index) { sudIndex_ = index; }
    // The last Sud of the list, whichever that is when the list is read.
    void SelectLastSud() { sudIndex_.reset(); }
    // The position in the list; none while the last Sud is asked for and no
    // list has been read since.
    std::optional<int> SudIndex() const { return sudIndex_; }

    // Whether the last show found a Sud in the list.
    bool HasSud() const { return hasSud_; }
    // "3 / 12", "0 / 0" for an empty list; the ID and name of the Sud, empty
    // then.
    const std::string& Counter() const { return counter_; }
    const std::string& IdText() const { return idText_; }
    const std::string& Name() const { return name_; }
    std::int64_t SelectedSudId() const { return selectedSudId_; }
    int ScrollMaximum() const { return scrollMaximum_; }
    int ScrollPosition() const { return scrollPosition_; }
    const std::vector<std::string>& Preview() const { return preview_; }

private:
    // ShowKbhSud, with the preview or without it; throws what the
    // connection and the queries throw.
    bool Select(bool withPreview);
    KbhSudEntries ListSudsOrThrow();
    // The database's schema; none when it has no Sud table.
    std::optional<KbhSchema> ReadSchema(const SqliteDb& db);
    // Index, counter, name and ID of the Sud at the index, and the list's
    // query standing on it; none for an empty list, which clears them.
    std::unique_ptr<KbhQuery> SelectSud(const KbhSudList& list);
    void SelectNoSud();

    Dialogs& dialogs_;
    std::filesystem::path databasePath_;
    KbhVersion version_;
    int filter_ = 0;
    std::optional<int> sudIndex_ = 0;
    bool hasSud_ = false;
    std::string counter_;
    std::string idText_;
    std::string name_;
    std::int64_t selectedSudId_ = 0;
    int scrollMaximum_ = 0;
    int scrollPosition_ = 0;
    std::vector<std::string> preview_;
};

} // namespace maischtakt
