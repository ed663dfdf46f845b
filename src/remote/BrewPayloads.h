#pragma once

#include <map>
#include <optional>
#include <string>

#include "remote/BrewSnapshot.h"

namespace maischtakt {

// The temperatures as published: throttled, so they lag the snapshot's.
struct PublishedTemperatures {
    std::optional<double> actual;
    std::optional<double> set;
};

// "None" stands for a value that is not there (Home Assistant shows it as
// unknown); the brewer call and the supervision alarm are empty instead,
// once answered or gone.
inline constexpr const char* kNoValue = "None";

// The payload of every value, by its topic below the prefix
// ("temperatur/ist" -> "63.4").
std::map<std::string, std::string> BrewPayloads(const BrewSnapshot& snapshot, const PublishedTemperatures& temperatures,
                                                int utcOffsetMinutes);

// Everything in one JSON object, for the state topic.
std::string BrewStateJson(const BrewSnapshot& snapshot, const PublishedTemperatures& temperatures,
                          int utcOffsetMinutes);

// One decimal, "." always, whatever the locale.
std::string CelsiusText(double celsius);

} // namespace maischtakt
