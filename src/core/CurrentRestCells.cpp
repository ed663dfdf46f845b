/*
 * Turns the text of one table row into numbers and a start condition, and remembers the row and
 * revision it came from so that Of can tell when to parse again.
 */
#include "core/CurrentRestCells.h"

#include <string>

#include "text/NumberText.h"

namespace maischtakt {
namespace {

CurrentRestCells::StartCondition StartConditionOf(const std::string& type) {
    using enum CurrentRestCells::StartCondition;
    if (type == "Heizrast") {
        return Heating;
    }
    if (type == "Kühlrast") {
        return Cooling;
    }
    // The match is exact, so "zeitrast" gives Never.
    return type == "Zeitrast" ? Time : Never;
}

} // namespace

void CurrentRestCells::Read(const RestTable& table, int row) {
    cells_ =
        Cells{ParseInteger(table.Cell(row, RestTable::Temperature)).value_or(0),
              ParseInteger(table.Cell(row, RestTable::Duration)), StartConditionOf(table.Cell(row, RestTable::Type))};
    row_ = row;
    revision_ = table.Revision();
}

} // namespace maischtakt
