#pragma once

#include <cstdint>
#include <optional>

namespace maischtakt {

class RestTable;

// Writes "Restzeit" and "Status" of the rest whose holding time counts. The
// sequencer does so every 500 ms, mostly with the numbers it wrote last time:
// while the table has not changed since, its cells still hold them, and no
// text is built.
class RestProgressCells {
public:
    void Write(RestTable& table, int row, std::int32_t remainingMinutes, std::int64_t percent);

private:
    struct Written {
        int row = 0;
        std::int32_t remainingMinutes = 0;
        std::int64_t percent = 0;
        std::uint64_t revision = 0; // of the table after the write
        friend bool operator==(const Written&, const Written&) = default;
    };
    std::optional<Written> written_;
};

} // namespace maischtakt
