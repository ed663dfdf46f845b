#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace maischtakt {

class RestTable;

// The rest table's numbers that the end-of-brew estimate lays the schedule
// out from, read from the cells again only when the table has changed: the
// estimate runs on every sequencer tick, the table changes about once a
// minute while a rest holds.
class EstimateRests {
public:
    enum class Kind { Heizrast, Kuehlrast, Zeitrast, Other };
    struct Rest {
        Kind kind = Kind::Other;
        int setC = 0; // 0 where the cell holds no whole number
        // "Restzeit" where the run columns are there, else "Dauer"; none
        // where neither holds a whole number.
        std::optional<std::int32_t> minutes;
    };

    explicit EstimateRests(const RestTable& table) : table_(table) {}

    void Refresh();
    // Row 0 and a row out of range are Other.
    const Rest& operator[](int row) const;
    // Counts up whenever the cells were read again.
    std::uint64_t Revision() const { return revision_; }

private:
    Rest Read(int row) const;

    const RestTable& table_;
    std::optional<std::uint64_t> readRevision_;
    std::uint64_t revision_ = 0;
    std::vector<Rest> rows_;
};

} // namespace maischtakt
