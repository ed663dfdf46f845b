#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/DateTime.h"

namespace maischtakt {

// The brew so far as the page's chart draws it, from the brew log being
// written: IST and SOLL of at most kMaxPoints rows spread evenly over it, each
// with how many seconds before now it was written, so that the page lines
// them up with what it receives live whatever its own clock says.
class BrewHistory {
public:
    static constexpr std::size_t kMaxPoints = 720;

    // {"points":[[secondsAgo,ist,soll],...]}; no points without a log.
    static std::string Json(const std::filesystem::path& logFile, const DateTime& now);
};

} // namespace maischtakt
