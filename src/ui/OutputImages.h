#pragma once

namespace maischtakt {

struct BrewState;
class WindowState;
class RegulationSettings;

// The pictures of the four outputs on the process page, refreshed on every
// send tick from the output states.
class OutputImages {
public:
    OutputImages(const BrewState& brew, WindowState& window, const RegulationSettings& settings)
        : brew_(brew), window_(window), settings_(settings) {}

    void ShowOutputImages();

private:
    // A boiling rest that heats without pulsing shows its own heater picture.
    bool BoilingContinuously() const;

    const BrewState& brew_;
    WindowState& window_;
    const RegulationSettings& settings_;
};

} // namespace maischtakt
