#pragma once

#include <cstdint>
#include <optional>

namespace maischtakt {

// When a temperature goes out to the broker: once it has moved by 0.1 K or
// more from the one published last (or come or gone), and no sooner than 1 s
// after that one, so a probe that jitters by hundredths sends nothing and a
// fast rise sends one value a second. A change held back by the second is
// sent when it has passed.
class TemperatureThrottle {
public:
    static constexpr double kStepK = 0.1;
    static constexpr std::uint64_t kGapMs = 1000;

    // The newest temperature; none while there is no reading.
    void Offer(std::optional<double> celsius) { newest_ = celsius; }
    // Whether the newest temperature is to be published at nowMs.
    bool Due(std::uint64_t nowMs) const;
    // The newest temperature, counted as published at nowMs.
    std::optional<double> Take(std::uint64_t nowMs);
    // Whether a change waits for its second to pass.
    bool Waiting() const { return Changed(); }
    // A new connection publishes the newest temperature whatever it was.
    void Forget();

private:
    bool Changed() const;

    std::optional<double> newest_;
    std::optional<double> published_;
    std::optional<std::uint64_t> publishedAtMs_;
    bool anyPublished_ = false;
};

} // namespace maischtakt
