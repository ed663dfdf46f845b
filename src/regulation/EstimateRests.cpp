#include "regulation/EstimateRests.h"

#include "core/RestTable.h"
#include "text/NumberText.h"

namespace maischtakt {
namespace {

const EstimateRests::Rest kOther;

EstimateRests::Kind KindOf(const std::string& type) {
    if (type == "Heizrast") {
        return EstimateRests::Kind::Heizrast;
    }
    if (type == "Kühlrast") {
        return EstimateRests::Kind::Kuehlrast;
    }
    if (type == "Zeitrast") {
        return EstimateRests::Kind::Zeitrast;
    }
    return EstimateRests::Kind::Other;
}

} // namespace

void EstimateRests::Refresh() {
    if (readRevision_ == table_.Revision()) {
        return;
    }
    readRevision_ = table_.Revision();
    ++revision_;
    rows_.assign(1, Rest{});
    for (int row = 1; row < table_.RowCount(); ++row) {
        rows_.push_back(Read(row));
    }
}

const EstimateRests::Rest& EstimateRests::operator[](int row) const {
    if (row < 1 || row >= static_cast<int>(rows_.size())) {
        return kOther;
    }
    return rows_[static_cast<std::size_t>(row)];
}

EstimateRests::Rest EstimateRests::Read(int row) const {
    Rest rest;
    rest.kind = KindOf(table_.Cell(row, RestTable::Type));
    rest.setC = ParseInteger(table_.Cell(row, RestTable::Temperature)).value_or(0);
    // "Restzeit" holds what the skip and extend buttons made of "Dauer".
    if (table_.ColumnCount() > RestTable::Remaining) {
        rest.minutes = ParseInteger(table_.Cell(row, RestTable::Remaining));
    }
    if (!rest.minutes) {
        rest.minutes = ParseInteger(table_.Cell(row, RestTable::Duration));
    }
    return rest;
}

} // namespace maischtakt
