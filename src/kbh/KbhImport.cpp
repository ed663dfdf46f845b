/*
 * Reads the Sud chosen in the browser out of its database and writes it into the rest table as
 * mash or boil rows. The browser supplies path, version, filter and position, so it must have read
 * the database before an import runs. Both imports collect their data first and write the rows in
 * a single call near the end. A KbhReadError is caught within its step, which shows a notice and
 * lets the import go on; other errors leave through KbhResultOf as a failed result.
 */
#include "kbh/KbhImport.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/BoilRows.h"
#include "core/MashRows.h"
#include "core/RestTable.h"
#include "kbh/KbhBrowser.h"
#include "kbh/KbhHopReader.h"
#include "kbh/KbhMessages.h"
#include "kbh/KbhNumber.h"
#include "kbh/KbhQuery.h"
#include "kbh/KbhReadError.h"
#include "kbh/KbhResult.h"
#include "kbh/KbhRestName.h"
#include "kbh/KbhSchema.h"
#include "kbh/KbhSudList.h"
#include "kbh/SqliteDb.h"
#include "platform/Dialogs.h"
#include "text/NumberText.h"

namespace maischtakt {

namespace {

// An import of no Sud would leave a table of one empty mash-in; it fails
// instead, so the brewer's table stays.
void RequireSud(const KbhSudList& list) {
    if (list.Count() == 0) {
        throw std::runtime_error(kKbhNoSud);
    }
}

// The caller passes the minutes, since their meaning depends on the list the hop goes into.
// Addition reads the amount unchecked, so a hop without one keeps its time but gets no text.
BoilHop AsBoilHop(const KbhHop& hop, std::int64_t minutes) {
    return {minutes, hop.amount ? std::optional<std::string>(hop.Addition()) : std::nullopt};
}

bool AnyAmountMissing(const std::vector<KbhHop>& hops) {
    return std::any_of(hops.begin(), hops.end(), [](const KbhHop& hop) { return !hop.amount; });
}

} // namespace

Result<void> KbhImport::ImportMash(RestTable& table, const ImportOptions& options) {
    return KbhResultOf([&] { ReadMash(table, options); });
}

Result<void> KbhImport::ImportBoil(RestTable& table, const ImportOptions& options, const std::string& boilTemperature) {
    return KbhResultOf([&] { ReadBoil(table, options, boilTemperature); });
}

void KbhImport::ReadMash(RestTable& table, const ImportOptions& options) {
    const SqliteDb db(browser_.DatabasePath());
    // The version number is the one the browser read last; the import does not read it again.
    const KbhSchema schema(browser_.Version().Number(), db);
    const KbhSudList list(db, schema, browser_.Filter());
    RequireSud(list);
    // Stays 0 when the ID cannot be read; the queries below then run for Sud 0.
    std::int64_t sudId = 0;
    const int index = std::clamp(browser_.SudIndex().value_or(list.Count() - 1), 0, list.Count() - 1);
    // Storing the index settles a request for the last Sud: with 12 Suds it becomes 11. A boil
    // import that follows then finds an index, which it needs.
    browser_.SetSudIndex(index);
    const std::unique_ptr<KbhQuery> sud = list.RowAt(index);
    try {
        sudId = RoundToInteger(sud->Number("ID"));
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
    const std::string mashIn = ReadMashIn(db, schema, *sud, sudId);
    std::vector<MashRest> rests = ReadRests(db, schema, sudId);
    ReadRestNames(db, schema, sudId, rests);
    // Written last, so a query that fails above leaves the table as it was.
    MashRows::Write(table, mashIn, rests, options);
}

std::string KbhImport::ReadMashIn(const SqliteDb& db, const KbhSchema& schema, const KbhQuery& sud,
                                  std::int64_t sudId) {
    try {
        if (schema.MashInIsRest()) {
            KbhQuery mashIn(db, schema.MashInSql(), sudId);
            // A missing mash-in row gives "20" without a notice, while a value that cannot be read
            // gives an empty text and a notice.
            return mashIn.Next() ? GeneralNumber(mashIn.Number(schema.MashInTemperatureColumn())) : "20";
        }
        return GeneralNumber(sud.Number("EinmaischenTemp"));
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoMashIn);
        return "";
    }
}

std::vector<MashRest> KbhImport::ReadRests(const SqliteDb& db, const KbhSchema& schema, std::int64_t sudId) {
    std::vector<MashRest> rests;
    KbhQuery query(db, schema.RestsSql(), sudId);
    try {
        while (query.Next()) {
            // Both texts are read before the rest is added, so a row that fails adds nothing. It
            // also ends the loop: if row 3 of 5 fails, the first two rests remain.
            rests.push_back(
                {"", query.Text(schema.RestTemperatureColumn()), query.Text(schema.RestDurationColumn()), ""});
        }
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
    return rests;
}

void KbhImport::ReadRestNames(const SqliteDb& db, const KbhSchema& schema, std::int64_t sudId,
                              std::vector<MashRest>& rests) {
    KbhQuery query(db, schema.RestsSql(), sudId);
    try {
        // Names are matched to rests by position, so both runs must use the same query. Reading
        // them apart means a bad name costs no temperature or duration: if the third of five
        // fails, the first two are named and the others keep an empty name.
        for (std::size_t i = 0; query.Next() && i < rests.size(); ++i) {
            rests[i].name = KbhRestName(query.Text(schema.RestNameColumn()));
        }
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
}

void KbhImport::ReadBoil(RestTable& table, const ImportOptions& options, const std::string& boilTemperature) {
    const SqliteDb db(browser_.DatabasePath());
    const KbhSchema schema(browser_.Version().Number(), db);
    const KbhSudList list(db, schema, browser_.Filter());
    RequireSud(list);
    BoilHops hops;
    try {
        // The last Sud asked for and not shown since (an open that was
        // cancelled) is none to the boil import; the mash import takes it.
        const auto sud = browser_.SudIndex() ? list.RowAt(*browser_.SudIndex()) : nullptr;
        if (sud == nullptr) {
            // Thrown to reach the handler below, so a missing Sud gets the same notice as an
            // unreadable one and the hops are still read.
            throw KbhReadError();
        }
        // The boil time is stored before the second read, so it survives when only the
        // post-isomerisation time cannot be read.
        hops.boilMinutes = RoundToInteger(sud->Number(schema.BoilTimeColumn()));
        hops.isomerisationMinutes = sud->Number("Nachisomerisierungszeit");
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
    const std::int64_t sudId = ParseInteger(browser_.IdText()).value_or(0);

    const KbhHopList firstWort = KbhHopReader::FirstWort(db, sudId);
    for (const KbhHop& hop : firstWort.hops) {
        // FirstWort does not read Zeit, so these hops are given 0 minutes.
        hops.firstWort.push_back(AsBoilHop(hop, 0));
    }
    if (firstWort.failed) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
    const KbhHopList boil = KbhHopReader::Boil(db, sudId);
    if (boil.failed) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
    // Zeit counts before the end of the boil; a negative one after it.
    for (const KbhHop& hop : boil.hops) {
        // Zeit 10 goes in as 10 minutes during the boil, 0 still counts as during it, and -5
        // becomes 5 minutes after it. The rows arrive in falling order, so the hops after the boil
        // end up with rising minutes, such as 5 and then 15.
        if (hop.minutes >= 0) {
            hops.duringBoil.push_back(AsBoilHop(hop, hop.minutes));
        } else {
            hops.afterBoil.push_back(AsBoilHop(hop, -hop.minutes));
        }
    }
    BoilRows::Write(table, hops, options, boilTemperature);
    // The rows come from the hops' times alone; an amount that cannot be
    // read only leaves its hop out of its row's text.
    if (AnyAmountMissing(firstWort.hops) || AnyAmountMissing(boil.hops)) {
        // One notice covers both lists, however many amounts are missing.
        dialogs_.ShowNotice(kKbhNoEntry);
    }
}

} // namespace maischtakt
