#include "maischtakt-sim/EstimateAccuracy.h"

#include "maischtakt-sim/DryRun.h"

namespace maischtakt {
namespace {

// A share of a moment's worth of remaining time says nothing: a rest that
// ends on the tick it begins is measured against one second.
constexpr double kShortestRemainingMs = 1000;

double Share(std::uint64_t estimated, std::uint64_t real, std::uint64_t at) {
    const double remaining = real > at ? static_cast<double>(real - at) : 0.0;
    const double off = static_cast<double>(estimated) - static_cast<double>(real);
    return off / (remaining > kShortestRemainingMs ? remaining : kShortestRemainingMs);
}

// What the dry run took to cool down to the Kühlrasts that began after ms.
std::uint64_t CoolingAfter(const DryRunResult& result, std::uint64_t ms) {
    std::uint64_t cooling = 0;
    for (const RestRecord& rest : result.rests) {
        if (rest.type == "Kühlrast" && rest.began && rest.heldFrom && *rest.began >= ms &&
            *rest.heldFrom > *rest.began) {
            cooling += *rest.heldFrom - *rest.began;
        }
    }
    return cooling;
}

} // namespace

std::optional<double> EstimateAccuracy::RestError(const RestRecord& rest) {
    if (!rest.estimatedEnd || !rest.estimatedAt || !rest.ended) {
        return std::nullopt;
    }
    return Share(*rest.estimatedEnd, *rest.ended, *rest.estimatedAt);
}

std::optional<EstimateAccuracy::Halfway> EstimateAccuracy::AtHalfway(const DryRunResult& result) {
    if (result.rests.empty() || !result.rests.back().ended || result.estimates.empty()) {
        return std::nullopt;
    }
    const std::uint64_t real = *result.rests.back().ended;
    const std::uint64_t half = real / 2;
    const EstimateSample* nearest = &result.estimates.front();
    for (const EstimateSample& sample : result.estimates) {
        const auto distance = [half](std::uint64_t ms) { return ms > half ? ms - half : half - ms; };
        if (distance(sample.ms) < distance(nearest->ms)) {
            nearest = &sample;
        }
    }
    // An end without the cooling ahead is held against the real end without it.
    const std::uint64_t against = nearest->coolingLeftOut ? real - CoolingAfter(result, nearest->ms) : real;
    return Halfway{nearest->ms, nearest->endMs, against, Share(nearest->endMs, against, nearest->ms),
                   nearest->coolingLeftOut};
}

} // namespace maischtakt
