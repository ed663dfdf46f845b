#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kbh/KbhImportOptions.h"
#include "platform/Result.h"

namespace maischtakt {

class Dialogs;
class KbhBrowser;
class KbhQuery;
class KbhSchema;
class RestTable;
class SqliteDb;

// Turns the Sud selected in the browser into rests: the mash plan (mash-in
// and rests) and the boil plan (first-wort hops, hop additions, remaining
// boil, hops after the boil and post-isomerisation). Each import opens the
// database itself and reads the Sud anew. A step that cannot read its data
// shows its message and the next step runs; a database or query that fails,
// or a filter that lists no Sud, fails the import with its reason, and the
// rows written until then stay.
class KbhImport {
public:
    KbhImport(KbhBrowser& browser, Dialogs& dialogs) : browser_(browser), dialogs_(dialogs) {}

    // Into a table that holds the heading row and one empty row.
    Result<void> ImportMash(RestTable& table, const KbhImportOptions& options);
    // Into row 1 when the table is empty, else after its last row.
    Result<void> ImportBoil(RestTable& table, const KbhImportOptions& options, const std::string& boilTemperature);

private:
    // The imports, throwing what the connection and the queries throw.
    void ReadMash(RestTable& table, const KbhImportOptions& options);
    void ReadBoil(RestTable& table, const KbhImportOptions& options, const std::string& boilTemperature);
    enum class BoilRow { FirstWort, Addition, RemainingBoil, PostBoil, Isomerisation };
    struct BoilPlan {
        RestTable& table;
        std::vector<int> rows;
        std::vector<BoilRow> kinds;
        std::vector<std::string> texts;
    };

    // Column 2 of row 1: the mash-in row's temperature, or the Sud's before 2005.
    void ReadMashIn(const SqliteDb& db, const KbhSchema& schema, const KbhQuery& sud, std::int64_t sudId,
                    RestTable& table);
    // One row per rest with its temperature and duration.
    void ReadRests(const SqliteDb& db, const KbhSchema& schema, std::int64_t sudId, RestTable& table);
    // The rests' names, from a second run of the rest query.
    void ReadRestNames(const SqliteDb& db, const KbhSchema& schema, std::int64_t sudId, RestTable& table);
    void AddBoilRow(BoilPlan& plan, BoilRow kind, const std::string& temperature, std::int64_t minutes,
                    std::string text);
    static void FinishBoilRows(BoilPlan& plan, const KbhImportOptions& options, std::size_t firstPostBoil,
                               const std::vector<std::string>& postBoilLists);

    KbhBrowser& browser_;
    Dialogs& dialogs_;
};

} // namespace maischtakt
