#include "kbh/KbhHopReader.h"

#include <cmath>

#include "text/AmountText.h"
#include "kbh/KbhQuery.h"
#include "kbh/KbhReadError.h"
#include "text/NumberText.h"

namespace maischtakt {

namespace {

const std::string kFirstWort = "1";

// The amount and name of the hop, or none; its time is read apart, as the
// rows of the boil need only that.
std::optional<std::string> ReadAmount(const KbhQuery& row, std::string& name) {
    try {
        const auto grams = ParseDecimal(row.Text("erg_Menge"));
        if (!grams || !std::isfinite(*grams) || *grams > KbhHopReader::kMostGrams) {
            return std::nullopt;
        }
        name = row.Text("Name");
        return AmountText(*grams);
    } catch (const KbhReadError&) {
        return std::nullopt;
    }
}

KbhHop ReadHop(const KbhQuery& row, bool withMinutes) {
    KbhHop hop;
    if (withMinutes) {
        hop.minutes = RoundToInteger(row.Number("Zeit"));
    }
    hop.amount = ReadAmount(row, hop.name);
    return hop;
}

} // namespace

KbhHopList KbhHopReader::FirstWort(const SqliteDb& db, std::int64_t sudId) {
    KbhHopList list;
    KbhQuery rows(db, "SELECT * FROM Hopfengaben WHERE SudID = ?1", sudId);
    try {
        while (rows.Next()) {
            if (rows.TextIs("Vorderwuerze", kFirstWort)) {
                list.hops.push_back(ReadHop(rows, false));
            }
        }
    } catch (const KbhReadError&) {
        list.failed = true;
    }
    return list;
}

KbhHopList KbhHopReader::Boil(const SqliteDb& db, std::int64_t sudId) {
    KbhHopList list;
    // Only the Sud's rows go into the sort: ordering the hops of every Sud
    // took longer than a scroll step may. Equal times keep the table's order.
    KbhQuery rows(db, "SELECT * FROM Hopfengaben WHERE SudID = ?1 ORDER BY Zeit DESC", sudId);
    try {
        while (rows.Next()) {
            if (!rows.TextIs("Vorderwuerze", kFirstWort)) {
                list.hops.push_back(ReadHop(rows, true));
            }
        }
    } catch (const KbhReadError&) {
        list.failed = true;
    }
    return list;
}

} // namespace maischtakt
