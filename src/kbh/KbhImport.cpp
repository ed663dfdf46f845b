#include "kbh/KbhImport.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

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

// After the boil the wort stands at this temperature, in °C, for the hops
// that go in then and for the isomerisation.
constexpr const char* kPostBoilTemperature = "78";
// Steps 3 to 6 add no post-boil row once this many boil rows exist.
constexpr std::size_t kBoilRowLimit = 10;

const char* YesNo(bool yes) { return yes ? "Ja" : "Nein"; }

int AppendRow(RestTable& table) {
    table.SetRowCount(table.RowCount() + 1);
    return table.RowCount() - 1;
}

void SetStirrerColumns(RestTable& table, int row, bool stirrer, const KbhImportOptions& options) {
    table.SetCell(row, RestTable::Stirrer, YesNo(stirrer));
    table.SetCell(row, RestTable::StirrerOff, options.stirrerOff);
    table.SetCell(row, RestTable::StirrerOn, options.stirrerOn);
    table.SetCell(row, RestTable::StartExtra, "0");
    table.SetCell(row, RestTable::EndExtra, "0");
}

// The hops of one time, "10.0 g Perle - 10.0 g Tettnanger"; a hop whose
// amount cannot be read is left out and noted.
void AppendToList(std::string& list, const KbhHop& hop, bool& amountMissing) {
    if (!hop.amount) {
        amountMissing = true;
        return;
    }
    list += (list.empty() ? "" : " - ") + hop.Addition();
}

// An import of no Sud would leave a table of one empty mash-in; it fails
// instead, so the brewer's table stays.
void RequireSud(const KbhSudList& list) {
    if (list.Count() == 0) {
        throw std::runtime_error(kKbhNoSud);
    }
}

} // namespace

Result<void> KbhImport::ImportMash(RestTable& table, const KbhImportOptions& options) {
    return KbhResultOf([&] { ReadMash(table, options); });
}

Result<void> KbhImport::ImportBoil(RestTable& table, const KbhImportOptions& options,
                                   const std::string& boilTemperature) {
    return KbhResultOf([&] { ReadBoil(table, options, boilTemperature); });
}

void KbhImport::ReadMash(RestTable& table, const KbhImportOptions& options) {
    const SqliteDb db(browser_.DatabasePath());
    const KbhSchema schema(browser_.Version().Number(), db);
    const KbhSudList list(db, schema, browser_.Filter());
    RequireSud(list);
    std::int64_t sudId = 0;
    const int index = std::clamp(browser_.SudIndex().value_or(list.Count() - 1), 0, list.Count() - 1);
    browser_.SetSudIndex(index);
    table.SetCell(1, RestTable::Duration, "0");
    const std::unique_ptr<KbhQuery> sud = list.RowAt(index);
    try {
        sudId = RoundToInteger(sud->Number("ID"));
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
    ReadMashIn(db, schema, *sud, sudId, table);
    ReadRests(db, schema, sudId, table);
    const int last = table.RowCount() - 1;
    for (int row = 1; row <= last; ++row) {
        table.SetCell(row, RestTable::Number, std::to_string(row));
        table.SetCell(row, RestTable::Type, "Heizrast");
        SetStirrerColumns(table, row, options.stirrerMash, options);
        table.SetCell(row, RestTable::BrewerCall, YesNo(row == 1 || row == last));
    }
    table.SetCell(1, RestTable::BrewerCallText, "Malz einfüllen");
    table.SetCell(last, RestTable::BrewerCallText, "Maischeprozess beendet - Abmaischen");
    table.SetCell(1, RestTable::Name, "Einmaischen");
    ReadRestNames(db, schema, sudId, table);
}

void KbhImport::ReadMashIn(const SqliteDb& db, const KbhSchema& schema, const KbhQuery& sud, std::int64_t sudId,
                           RestTable& table) {
    try {
        if (schema.MashInIsRest()) {
            KbhQuery mashIn(db, schema.MashInSql(), sudId);
            table.SetCell(1, RestTable::Temperature,
                          mashIn.Next() ? GeneralNumber(mashIn.Number(schema.MashInTemperatureColumn())) : "20");
        } else {
            table.SetCell(1, RestTable::Temperature, GeneralNumber(sud.Number("EinmaischenTemp")));
        }
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoMashIn);
    }
}

void KbhImport::ReadRests(const SqliteDb& db, const KbhSchema& schema, std::int64_t sudId, RestTable& table) {
    KbhQuery rests(db, schema.RestsSql(), sudId);
    try {
        while (rests.Next()) {
            const int row = AppendRow(table);
            table.SetCell(row, RestTable::Temperature, rests.Text(schema.RestTemperatureColumn()));
            table.SetCell(row, RestTable::Duration, rests.Text(schema.RestDurationColumn()));
        }
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
}

void KbhImport::ReadRestNames(const SqliteDb& db, const KbhSchema& schema, std::int64_t sudId, RestTable& table) {
    KbhQuery rests(db, schema.RestsSql(), sudId);
    try {
        for (int row = 2; rests.Next() && row < table.RowCount(); ++row) {
            table.SetCell(row, RestTable::Name, KbhRestName(rests.Text(schema.RestNameColumn())));
        }
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
}

void KbhImport::ReadBoil(RestTable& table, const KbhImportOptions& options, const std::string& boilTemperature) {
    BoilPlan plan{table, {}, {}, {}};
    const SqliteDb db(browser_.DatabasePath());
    const KbhSchema schema(browser_.Version().Number(), db);
    const KbhSudList list(db, schema, browser_.Filter());
    RequireSud(list);
    std::int64_t boilMinutes = 0;
    double isomerisation = 0.0;
    try {
        // The last Sud asked for and not shown since (an open that was
        // cancelled) is none to the boil import; the mash import takes it.
        const auto sud = browser_.SudIndex() ? list.RowAt(*browser_.SudIndex()) : nullptr;
        if (sud == nullptr) {
            throw KbhReadError();
        }
        boilMinutes = RoundToInteger(sud->Number(schema.BoilTimeColumn()));
        isomerisation = sud->Number("Nachisomerisierungszeit");
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
    const std::int64_t sudId = ParseInteger(browser_.IdText()).value_or(0);
    // The rows come from the hops' times alone; an amount that cannot be
    // read only leaves its hop out of its row's text.
    bool amountMissing = false;

    const KbhHopList firstWort = KbhHopReader::FirstWort(db, sudId);
    if (!firstWort.hops.empty()) {
        std::string text;
        for (const KbhHop& hop : firstWort.hops) {
            AppendToList(text, hop, amountMissing);
        }
        AddBoilRow(plan, BoilRow::FirstWort, boilTemperature, 0, text);
    }
    if (firstWort.failed) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }

    const KbhHopList boil = KbhHopReader::Boil(db, sudId);
    if (boil.failed) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
    // The addition time of the latest row, minutes after the start of the
    // boil; a hop given longer than the boil lies before it.
    std::optional<std::int64_t> last;
    std::int64_t previous = 0;
    for (const KbhHop& hop : boil.hops) {
        if (hop.minutes < 0) {
            continue;
        }
        const std::int64_t time = boilMinutes - hop.minutes;
        if (time != last) {
            last = time;
            AddBoilRow(plan, BoilRow::Addition, boilTemperature, time - previous, "");
            previous = time;
        }
        AppendToList(plan.texts.back(), hop, amountMissing);
    }
    const std::int64_t boiled = std::max<std::int64_t>(last.value_or(0), 0);
    if (boiled < boilMinutes) {
        AddBoilRow(plan, BoilRow::RemainingBoil, boilTemperature, boilMinutes - boiled, "Restkochzeit abgeschlossen");
    }

    const std::size_t firstPostBoil = plan.rows.size();
    std::vector<std::string> postBoilLists;
    std::int64_t previousTime = 0;
    std::int64_t lastMinutes = 0;
    std::int64_t listMinutes = 0;
    for (const KbhHop& hop : boil.hops) {
        if (hop.minutes >= 0) {
            continue;
        }
        if (postBoilLists.empty() || hop.minutes != listMinutes) {
            listMinutes = hop.minutes;
            postBoilLists.emplace_back();
        }
        AppendToList(postBoilLists.back(), hop, amountMissing);
        if (hop.minutes != lastMinutes && plan.rows.size() < kBoilRowLimit) {
            lastMinutes = hop.minutes;
            const std::int64_t minutes = -hop.minutes - previousTime;
            previousTime = -hop.minutes;
            isomerisation -= static_cast<double>(minutes);
            AddBoilRow(plan, BoilRow::PostBoil, kPostBoilTemperature, minutes, "");
        }
    }
    if (isomerisation != 0.0) {
        AddBoilRow(plan, BoilRow::Isomerisation, kPostBoilTemperature, RoundToInteger(isomerisation),
                   "Nachisomerisierungszeit abgeschlossen");
    }
    FinishBoilRows(plan, options, firstPostBoil, postBoilLists);
    if (amountMissing) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
    table.RenumberRests();
}

void KbhImport::AddBoilRow(BoilPlan& plan, BoilRow kind, const std::string& temperature, std::int64_t minutes,
                           std::string text) {
    RestTable& table = plan.table;
    const int row = table.Cell(1, RestTable::Temperature).empty() ? 1 : AppendRow(table);
    table.SetCell(row, RestTable::Temperature, temperature);
    table.SetCell(row, RestTable::Duration, std::to_string(minutes));
    plan.rows.push_back(row);
    plan.kinds.push_back(kind);
    plan.texts.push_back(std::move(text));
}

void KbhImport::FinishBoilRows(BoilPlan& plan, const KbhImportOptions& options, std::size_t firstPostBoil,
                               const std::vector<std::string>& postBoilLists) {
    // More post-boil times than post-boil rows: the lists of the later times
    // fall on the rows after the last post-boil row, and that row shows the
    // list of the last time.
    for (std::size_t i = 0; i < postBoilLists.size() && firstPostBoil + i < plan.rows.size(); ++i) {
        plan.texts[firstPostBoil + i] = postBoilLists[i];
    }
    const auto postBoilRows = static_cast<std::size_t>(std::count(
        plan.kinds.begin() + static_cast<std::ptrdiff_t>(firstPostBoil), plan.kinds.end(), BoilRow::PostBoil));
    if (postBoilRows > 0) {
        plan.texts[firstPostBoil + postBoilRows - 1] = postBoilLists.back();
    }
    static constexpr const char* kNames[] = {"Vorderwürze", "Hopfengabe", "Restkochzeit", "Iso-Hopfengabe",
                                             "Isomerisierung"};
    // The boil waits for its temperature once: at its first row, or after
    // the first-wort row, which goes in while the wort heats up.
    const bool firstWortFirst = !plan.kinds.empty() && plan.kinds.front() == BoilRow::FirstWort;
    const std::size_t heatingRow = firstWortFirst ? 1 : 0;
    RestTable& table = plan.table;
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const int row = plan.rows[i];
        SetStirrerColumns(table, row, options.stirrerBoil, options);
        table.SetCell(row, RestTable::BrewerCall, "Ja");
        table.SetCell(row, RestTable::Name, kNames[static_cast<std::size_t>(plan.kinds[i])]);
        table.SetCell(row, RestTable::Type, i == heatingRow ? "Heizrast" : "Zeitrast");
        const bool ownText = plan.kinds[i] == BoilRow::Isomerisation;
        table.SetCell(row, RestTable::BrewerCallText,
                      ownText ? "Nachisomerisierungszeit abgeschlossen" : plan.texts[i]);
    }
}

} // namespace maischtakt
