#include "core/BoilRows.h"

#include <algorithm>

#include "core/ImportedRowCells.h"
#include "core/RestTable.h"
#include "text/NumberText.h"

namespace maischtakt {

namespace {

// After the boil the wort stands at this temperature, in °C, for the hops
// that go in then and for the isomerisation.
constexpr const char* kPostBoilTemperature = "78";
// No row for a time after the boil is added once this many boil rows exist.
constexpr std::size_t kBoilRowLimit = 10;

enum class BoilRow { FirstWort, Addition, RemainingBoil, PostBoil, Isomerisation };

// The rows as they are added, their texts set once all are known.
struct Plan {
    RestTable& table;
    std::vector<int> rows;
    std::vector<BoilRow> kinds;
    std::vector<std::string> texts;
};

// "10.0 g Perle - 10.0 g Tettnanger"; a hop without an amount is left out.
void AppendToList(std::string& list, const BoilHop& hop) {
    if (hop.addition) {
        list += (list.empty() ? "" : " - ") + *hop.addition;
    }
}

int AppendRow(RestTable& table) {
    table.SetRowCount(table.RowCount() + 1);
    return table.RowCount() - 1;
}

void AddRow(Plan& plan, BoilRow kind, const std::string& temperature, std::int64_t minutes, std::string text) {
    RestTable& table = plan.table;
    const int row = table.Cell(1, RestTable::Temperature).empty() ? 1 : AppendRow(table);
    table.SetCell(row, RestTable::Temperature, temperature);
    table.SetCell(row, RestTable::Duration, std::to_string(minutes));
    plan.rows.push_back(row);
    plan.kinds.push_back(kind);
    plan.texts.push_back(std::move(text));
}

void AddFirstWort(Plan& plan, const BoilHops& hops, const std::string& boilTemperature) {
    if (hops.firstWort.empty()) {
        return;
    }
    std::string text;
    for (const BoilHop& hop : hops.firstWort) {
        AppendToList(text, hop);
    }
    AddRow(plan, BoilRow::FirstWort, boilTemperature, 0, text);
}

void AddBoil(Plan& plan, const BoilHops& hops, const std::string& boilTemperature) {
    // The addition time of the latest row, minutes after the start of the boil.
    std::optional<std::int64_t> last;
    std::int64_t previous = 0;
    for (const BoilHop& hop : hops.duringBoil) {
        const std::int64_t time = hops.boilMinutes - hop.minutes;
        if (time != last) {
            last = time;
            AddRow(plan, BoilRow::Addition, boilTemperature, time - previous, "");
            previous = time;
        }
        AppendToList(plan.texts.back(), hop);
    }
    const std::int64_t boiled = std::max<std::int64_t>(last.value_or(0), 0);
    if (boiled < hops.boilMinutes) {
        AddRow(plan, BoilRow::RemainingBoil, boilTemperature, hops.boilMinutes - boiled, "Restkochzeit abgeschlossen");
    }
}

// One row per time after the boil while fewer than kBoilRowLimit rows exist;
// the hop list of every time, whether its row was made or not.
std::vector<std::string> AddAfterBoil(Plan& plan, const BoilHops& hops, double& isomerisation) {
    std::vector<std::string> lists;
    std::optional<std::int64_t> listMinutes;
    std::optional<std::int64_t> rowMinutes;
    std::int64_t previous = 0;
    for (const BoilHop& hop : hops.afterBoil) {
        if (hop.minutes != listMinutes) {
            listMinutes = hop.minutes;
            lists.emplace_back();
        }
        AppendToList(lists.back(), hop);
        if (hop.minutes != rowMinutes && plan.rows.size() < kBoilRowLimit) {
            rowMinutes = hop.minutes;
            const std::int64_t minutes = hop.minutes - previous;
            previous = hop.minutes;
            isomerisation -= static_cast<double>(minutes);
            AddRow(plan, BoilRow::PostBoil, kPostBoilTemperature, minutes, "");
        }
    }
    return lists;
}

void FinishRows(Plan& plan, const ImportOptions& options, std::size_t firstPostBoil,
                const std::vector<std::string>& postBoilLists) {
    // More times after the boil than rows for them: the lists of the later
    // times fall on the rows after the last post-boil row, and that row shows
    // the list of the last time.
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
    const bool firstWortFirst = !plan.kinds.empty() && plan.kinds.front() == BoilRow::FirstWort;
    const std::size_t heatingRow = firstWortFirst ? 1 : 0;
    RestTable& table = plan.table;
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const int row = plan.rows[i];
        ImportedRowCells::SetStirrer(table, row, options.stirrerBoil, options);
        ImportedRowCells::SetBrewerCall(table, row, true);
        table.SetCell(row, RestTable::Name, kNames[static_cast<std::size_t>(plan.kinds[i])]);
        table.SetCell(row, RestTable::Type, i == heatingRow ? "Heizrast" : "Zeitrast");
        const bool ownText = plan.kinds[i] == BoilRow::Isomerisation;
        table.SetCell(row, RestTable::BrewerCallText,
                      ownText ? "Nachisomerisierungszeit abgeschlossen" : plan.texts[i]);
    }
}

} // namespace

void BoilRows::Write(RestTable& table, const BoilHops& hops, const ImportOptions& options,
                     const std::string& boilTemperature) {
    Plan plan{table, {}, {}, {}};
    AddFirstWort(plan, hops, boilTemperature);
    AddBoil(plan, hops, boilTemperature);
    const std::size_t firstPostBoil = plan.rows.size();
    double isomerisation = hops.isomerisationMinutes;
    const std::vector<std::string> postBoilLists = AddAfterBoil(plan, hops, isomerisation);
    if (isomerisation != 0.0) {
        AddRow(plan, BoilRow::Isomerisation, kPostBoilTemperature, RoundToInteger(isomerisation),
               "Nachisomerisierungszeit abgeschlossen");
    }
    FinishRows(plan, options, firstPostBoil, postBoilLists);
    table.RenumberRests();
}

} // namespace maischtakt
