/*
 * Lays out the coming rests in a chain, each starting from the time and kettle temperature the one
 * before it left, and keeps the result until an input differs. The rates behind the course are not
 * among the inputs compared, so a change of those needs Forget().
 */
#include "regulation/RestsAhead.h"

#include <algorithm>

#include "core/RestTable.h"
#include "regulation/EstimateRests.h"
#include "regulation/RestCourse.h"

namespace maischtakt {

const RestsAhead::Layout& RestsAhead::From(int firstRow, double kettleC, bool coolingUnforeseen) {
    const Inputs from{firstRow, table_.RowCount(), kettleC, coolingUnforeseen, rests_.RevisionFrom(firstRow)};
    if (keptFrom_ != from) {
        kept_ = LayOut(firstRow, kettleC, coolingUnforeseen);
        keptFrom_ = from;
        ++layouts_;
    }
    return kept_;
}

// Times count from the current rest's end.
RestsAhead::Layout RestsAhead::LayOut(int firstRow, double kettleC, bool coolingUnforeseen) const {
    Layout ahead;
    const int rows = table_.RowCount();
    ahead.rests.assign(static_cast<std::size_t>(std::max(rows - firstRow, 0)), RestTimes{});
    ahead.coolingUnforeseen = coolingUnforeseen;
    std::int64_t at = 0;
    for (int row = firstRow; row < rows; ++row) {
        const EstimateRests::Rest& rest = rests_[row];
        // The call moves kettleC and at on to this rest's end for the next row.
        if (!course_.LayOutWaiting(rest, course_.MinutesToStart(rest, kettleC, 0, false), kettleC, at,
                                   ahead.coolingUnforeseen, ahead.rests[static_cast<std::size_t>(row - firstRow)])) {
            // Rows from here on keep empty times, and endMs stays unset.
            return ahead;
        }
    }
    ahead.endMs = at;
    return ahead;
}

} // namespace maischtakt
