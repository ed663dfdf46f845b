#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "regulation/RestTimes.h"

namespace maischtakt {

class EstimateRests;
class RestCourse;
class RestTable;

// The rests after the current one laid out as times from the current
// rest's end, kept while nothing they follow from has changed: over a
// holding time the kettle ends each rest at its set temperature, so the
// rests ahead stand as they were on the last tick.
class RestsAhead {
public:
    struct Layout {
        std::vector<RestTimes> rests;      // from firstRow on
        std::optional<std::int64_t> endMs; // none where a rest ahead cannot be foreseen
        bool coolingUnforeseen = false;
    };

    RestsAhead(const RestTable& table, const EstimateRests& rests, const RestCourse& course)
        : table_(table), rests_(rests), course_(course) {}

    // The rests from firstRow on, from the kettle at kettleC at the current
    // rest's end. coolingUnforeseen: the current rest is a Kühlrast whose
    // cooling is not known, so that none of them has times.
    const Layout& From(int firstRow, double kettleC, bool coolingUnforeseen);
    // Counts the layouts, so that the rows shown can tell whether they hold
    // the one kept already.
    std::uint64_t Layouts() const { return layouts_; }
    // Drops the layout kept: the model has changed.
    void Forget() { keptFrom_.reset(); }

private:
    struct Inputs {
        int firstRow = 0;
        int rows = 0;
        double kettleC = 0;
        bool coolingUnforeseen = false;
        // Of the rests from firstRow on.
        std::uint64_t restsRevision = 0;
        bool operator==(const Inputs&) const = default;
    };

    Layout LayOut(int firstRow, double kettleC, bool coolingUnforeseen) const;

    const RestTable& table_;
    const EstimateRests& rests_;
    const RestCourse& course_;
    std::optional<Inputs> keptFrom_;
    Layout kept_;
    std::uint64_t layouts_ = 0;
};

} // namespace maischtakt
