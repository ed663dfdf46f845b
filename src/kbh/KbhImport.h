#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ImportOptions.h"
#include "core/MashRows.h"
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
    Result<void> ImportMash(RestTable& table, const ImportOptions& options);
    // Into row 1 when the table is empty, else after its last row.
    Result<void> ImportBoil(RestTable& table, const ImportOptions& options, const std::string& boilTemperature);

private:
    // The imports, throwing what the connection and the queries throw.
    void ReadMash(RestTable& table, const ImportOptions& options);
    void ReadBoil(RestTable& table, const ImportOptions& options, const std::string& boilTemperature);
    // The mash-in row's temperature, or the Sud's before 2005; empty when
    // it cannot be read.
    std::string ReadMashIn(const SqliteDb& db, const KbhSchema& schema, const KbhQuery& sud, std::int64_t sudId);
    // One rest per row with its temperature and duration.
    std::vector<MashRest> ReadRests(const SqliteDb& db, const KbhSchema& schema, std::int64_t sudId);
    // The rests' names, from a second run of the rest query.
    void ReadRestNames(const SqliteDb& db, const KbhSchema& schema, std::int64_t sudId, std::vector<MashRest>& rests);

    KbhBrowser& browser_;
    Dialogs& dialogs_;
};

} // namespace maischtakt
