#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/BrewState.h"
#include "platform/DateTime.h"

namespace maischtakt {

// One row of the rest table as the grid shows it, its cells as text. The
// run-time cells are empty while no process runs.
struct RestRowSnapshot {
    int number = 0;
    std::string name;
    // Whole °C and whole minutes, as the cells hold them.
    std::string temperature;
    std::string duration;
    // "Heizrast", "Kühlrast" or "Zeitrast".
    std::string type;
    bool brewerCall = false;
    std::string brewerCallText;
    std::string remaining;
    // Per cent of the holding time done, 0..100.
    int progress = 0;
    std::string startTime;
    std::string endTime;

    bool operator==(const RestRowSnapshot&) const = default;
};

// The rest the process stands in, while it runs or is paused.
struct CurrentRestSnapshot {
    int number = 0;
    std::string name;
    std::string type;
    int progress = 0;
    // Minutes left as the row's "Restzeit" shows them: the whole duration
    // until the holding time begins.
    int minutesLeft = 0;
    // The holding time runs; otherwise the rest waits for its temperature.
    bool holding = false;

    bool operator==(const CurrentRestSnapshot&) const = default;
};

// The remote actions the window would take now.
struct RemoteActions {
    bool acknowledgeBrewerCall = false;
    bool pause = false;
    // Start only after a pause: a brew is never begun from outside.
    bool start = false;

    bool operator==(const RemoteActions&) const = default;
};

// The brew as seen from outside the window: what the web view and the smart
// home show. Plain values, taken from the program after every event that
// may have changed them.
struct BrewSnapshot {
    std::string kettleName;
    std::string recipeName;
    // °C as corrected; none before the first reading.
    std::optional<long double> actualTemperature;
    // What the temperature panel reads, "-- °C" before the first reading.
    std::string actualTemperatureText;
    // Whole °C; none while no process sets one.
    std::optional<int> setTemperature;
    ProcessState processState = ProcessState::Stopped;
    // Heater, stirrer, pump/cooling and alarm, indexed by OutputChannel:
    // what goes out to the devices, manual overrides included.
    std::array<bool, 4> outputs{};
    std::optional<CurrentRestSnapshot> currentRest;
    // The end of the brew, to the minute, as the line "Fertig ca." shows it;
    // none while the window shows no estimate.
    std::optional<DateTime> finish;
    // The line as the window shows it: "Fertig ca. HH:NN", maybe " + Kühlen".
    std::string finishText;
    std::vector<RestRowSnapshot> rests;
    // The text of the green banner while it shows: a brewer call or the end
    // of the brew, both answered with OK.
    std::optional<std::string> brewerCall;
    // The text of the red banner while a supervision alarm shows.
    std::optional<std::string> alarm;
    // The last lines of the message log, oldest first.
    std::vector<std::string> messages;
    RemoteActions allowed;
    // The questions that an OK or a Start would ask now ("Nicht alle Relais
    // auf Automatik-Betrieb! Automatik aktivieren?"), in the order they are
    // asked; a remote caller answers them with its command.
    std::vector<std::string> automaticModeQuestions;

    bool operator==(const BrewSnapshot&) const = default;
};

inline constexpr std::size_t kSnapshotMessageLines = 20;

} // namespace maischtakt
