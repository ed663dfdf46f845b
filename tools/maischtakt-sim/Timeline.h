#pragma once

#include <cstdint>
#include <string>

namespace maischtakt {

struct SimOptions;
struct DryRunResult;

// The course of a dry run as a brewer reads it: what happened when, then a
// table with the control quality of each rest.
class Timeline {
public:
    static std::string Format(const SimOptions& options, const DryRunResult& result);
    // Virtual time as hh:mm:ss.
    static std::string ClockText(std::uint64_t ms);
};

} // namespace maischtakt
