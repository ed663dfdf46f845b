/*
 * Turns a fixed schedule into table rows for the benchmarks. Each row gets its defaults first,
 * then the schedule's values as text, so those values stand last.
 */
#include "EightRests.h"

#include <iterator>
#include <string>

#include "core/RestTable.h"

namespace maischtakt {
namespace {

struct RestSpec {
    const char* name;
    int temperature;
    int minutes;
    const char* type;
};

constexpr RestSpec kSchedule[] = {
    {"Einmaischen", 45, 5, "Heizrast"},  {"Weizenrast", 45, 15, "Heizrast"},   {"Eiweißrast", 57, 10, "Heizrast"},
    {"Maltoserast", 63, 40, "Heizrast"}, {"Kombirast", 67, 30, "Heizrast"},    {"Verzuckerung", 72, 30, "Heizrast"},
    {"Abmaischen", 78, 10, "Heizrast"},  {"Hopfenkochen", 99, 40, "Zeitrast"},
};

} // namespace

void FillEightRests(RestTable& table) {
    const int rests = static_cast<int>(std::size(kSchedule));
    // One row more than there are rests: eight rests give nine rows, and row 0 is not filled here.
    // Row r therefore takes entry r - 1 of the schedule.
    table.SetRowCount(rests + 1);
    for (int r = 1; r <= rests; ++r) {
        table.InitRestDefaults(r, false);
        const RestSpec& spec = kSchedule[r - 1];
        table.SetCell(r, RestTable::Number, std::to_string(r));
        table.SetCell(r, RestTable::Name, spec.name);
        table.SetCell(r, RestTable::Temperature, std::to_string(spec.temperature));
        table.SetCell(r, RestTable::Duration, std::to_string(spec.minutes));
        table.SetCell(r, RestTable::Type, spec.type);
    }
}

} // namespace maischtakt
