#pragma once

#include <cstdint>
#include <optional>
#include <string>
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
        bool operator==(const Rest&) const = default;
    };

    explicit EstimateRests(const RestTable& table) : table_(table) {}

    void Refresh();
    // Row 0 and a row out of range are Other. Inline: the estimate asks for
    // rows dozens of times a tick.
    const Rest& operator[](int row) const {
        if (row < 1 || row >= static_cast<int>(rows_.size())) {
            return kOther;
        }
        return rows_[static_cast<std::size_t>(row)];
    }
    // Counts up whenever the cells were read again.
    std::uint64_t Revision() const { return revision_; }
    // The Revision at which a rest from row on, or the number of rows, last
    // changed: while a rest holds, its "Restzeit" changes every minute and
    // the rests after it stay as they are.
    std::uint64_t RevisionFrom(int row) const;

private:
    static const Rest kOther;

    // The cells a rest is read from; "Restzeit" is empty while the run
    // columns are not there.
    struct Cells {
        std::string type;
        std::string temperature;
        std::string remaining;
        std::string duration;
        bool operator==(const Cells&) const = default;
    };

    Cells CellsOf(int row) const;
    // Whether the row's cells hold what cells holds, without copying them.
    bool Holds(int row, const Cells& cells) const;
    bool RunColumns() const;
    static Rest Read(const Cells& cells);
    void NoteChanges(const std::vector<Rest>& before);

    const RestTable& table_;
    std::optional<std::uint64_t> readRevision_;
    std::uint64_t revision_ = 0;
    std::vector<Rest> rows_;
    // Per row, and one past the last for the number of rows.
    std::vector<std::uint64_t> changedFrom_;
    // The rows read before the last Refresh, kept to compare and to reuse.
    std::vector<Rest> before_;
    // The cells each row was read from: the table changes in a cell or two
    // at a time (the current rest's "Restzeit" while it holds), and the
    // other rows need not be parsed again.
    std::vector<Cells> cells_;
};

} // namespace maischtakt
