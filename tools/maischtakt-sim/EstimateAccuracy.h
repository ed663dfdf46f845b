#pragma once

#include <cstdint>
#include <optional>

namespace maischtakt {

struct RestRecord;
struct DryRunResult;

// How far the program's end-of-brew estimate was from what the dry run then
// did, as a share of the time that was still to come when it estimated.
class EstimateAccuracy {
public:
    struct Halfway {
        std::uint64_t ms = 0;        // when the estimate was made
        std::uint64_t estimated = 0; // the schedule's end it estimated
        std::uint64_t real = 0;      // the end of the last rest
        double error = 0;            // (estimated - real) / (real - ms)
        // The estimate left out the cooling ahead, and real leaves out what
        // the cooling took.
        bool coolingLeftOut = false;
    };

    // The rest's first estimated end against its real end; none for a rest
    // that never had an estimate or never ended.
    static std::optional<double> RestError(const RestRecord& rest);
    // The estimate nearest to half of the brew, from Start to the end of the
    // last rest; one that leaves out the cooling ahead is held against the
    // real end less the time the dry run took to cool.
    static std::optional<Halfway> AtHalfway(const DryRunResult& result);
};

} // namespace maischtakt
