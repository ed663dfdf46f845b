#pragma once

#include <array>
#include <string>
#include <string_view>

namespace maischtakt {

// The thirteen standard rests of the grid's popup menu: eight mash rests and
// five boil steps.
struct RestPreset {
    const char* caption;
    const char* name;
    // nullptr stands for the boil temperature (setting Kochtemperatur).
    const char* temperature;
    const char* duration;
    const char* type;
    const char* stirrer;
    const char* stirrerOff;
    const char* stirrerOn;
    const char* brewerCall;
    const char* brewerCallText;
};

class RestPresets {
public:
    static constexpr std::size_t kMashCount = 8;
    static constexpr std::size_t kCount = 13;
    static const std::array<RestPreset, kCount>& All();
    // Columns 1..11 of the preset, with boilTemperature in place of the boil
    // steps' temperature.
    static std::array<std::string, 11> Cells(const RestPreset& preset, std::string_view boilTemperature);
};

} // namespace maischtakt
