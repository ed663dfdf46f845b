/*
 * Turns a snapshot of the brew into what is published: one text per topic from BrewPayloads, or a
 * single JSON object from BrewStateJson. Both take the temperatures from the separate throttled
 * values and the rest from the snapshot, and share the helpers for process state, outputs and
 * finish time. They differ in how they show a missing value, so a new value needs its case in
 * each. Nothing is kept between calls.
 */
#include "remote/BrewPayloads.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "remote/IsoTime.h"

namespace maischtakt {

namespace {

const char* ProcessText(ProcessState state) {
    switch (state) {
    case ProcessState::Running: return "Läuft";
    case ProcessState::Paused: return "Pausiert";
    // Leaves the switch for the return below, which also gives a value outside the enumeration a
    // text.
    case ProcessState::Stopped: break;
    }
    return "Gestoppt";
}

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

bool Output(const BrewSnapshot& snapshot, OutputChannel channel) {
    return snapshot.outputs[static_cast<std::size_t>(channel)];
}

std::optional<std::string> FinishIso(const BrewSnapshot& snapshot, int utcOffsetMinutes) {
    if (!snapshot.finish) {
        return std::nullopt;
    }
    return IsoLocalTime(*snapshot.finish, utcOffsetMinutes);
}

// T is deduced from the optional and the function together, so the two must agree exactly:
// CelsiusText for a double, WholeText for an int.
template <typename T>
std::string OrNone(const std::optional<T>& value, std::string (*text)(T)) {
    return value ? text(*value) : std::string(kNoValue);
}

std::string WholeText(int value) { return std::to_string(value); }

// 63.44 becomes 634.4, is rounded to 634 and gives 63.4, as a JSON number and not as text.
nlohmann::json OrNull(const std::optional<double>& value) {
    // One decimal, as on the temperature topics.
    return value ? nlohmann::json(std::round(*value * 10) / 10) : nlohmann::json(nullptr);
}

} // namespace

std::string CelsiusText(double celsius) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, celsius, std::chars_format::fixed, 1);
    // to_chars writes no terminating zero, so the end it returns sets the length.
    return std::string(text, written.ptr);
}

std::map<std::string, std::string> BrewPayloads(const BrewSnapshot& snapshot, const PublishedTemperatures& temperatures,
                                                int utcOffsetMinutes) {
    const std::optional<CurrentRestSnapshot>& rest = snapshot.currentRest;
    const std::optional<std::string> finish = FinishIso(snapshot, utcOffsetMinutes);
    // Each key is present on every call: a value that goes away changes its text and does not drop
    // out of the map.
    return {
        {"temperatur/ist", OrNone(temperatures.actual, &CelsiusText)},
        {"temperatur/soll", OrNone(temperatures.set, &CelsiusText)},
        {"prozess", ProcessText(snapshot.processState)},
        {"ausgang/heizung", OnOff(Output(snapshot, OutputChannel::Heater))},
        {"ausgang/ruehrwerk", OnOff(Output(snapshot, OutputChannel::Stirrer))},
        {"ausgang/pumpe", OnOff(Output(snapshot, OutputChannel::Cooling))},
        {"ausgang/alarm", OnOff(Output(snapshot, OutputChannel::Alarm))},
        {"rast/nummer", rest ? WholeText(rest->number) : kNoValue},
        {"rast/name", rest ? rest->name : kNoValue},
        {"rast/typ", rest ? rest->type : kNoValue},
        {"rast/restzeit", rest ? WholeText(rest->minutesLeft) : kNoValue},
        {"fertig", finish.value_or(kNoValue)},
        {"brauerruf", snapshot.brewerCall.value_or("")},
        {"ueberwachung", snapshot.alarm.value_or("")},
    };
}

// A missing brewer call or alarm is null here, where its topic has an empty text. The object is
// written on one line, without indentation.
std::string BrewStateJson(const BrewSnapshot& snapshot, const PublishedTemperatures& temperatures,
                          int utcOffsetMinutes) {
    // Stays null without a current rest, so the key "rast" is there either way.
    nlohmann::json rest = nullptr;
    if (snapshot.currentRest) {
        const CurrentRestSnapshot& current = *snapshot.currentRest;
        // nlohmann::json makes an object of a list of pairs that each begin with a string.
        rest = {{"nummer", current.number},
                {"name", current.name},
                {"typ", current.type},
                {"restzeit_min", current.minutesLeft},
                {"fortschritt", current.progress},
                {"haltezeit_laeuft", current.holding}};
    }
    const std::optional<std::string> finish = FinishIso(snapshot, utcOffsetMinutes);
    // Both arms of the conditionals below are wrapped in json, since a string and nullptr have no
    // common type.
    const nlohmann::json state = {
        {"kessel", snapshot.kettleName},
        {"rezept", snapshot.recipeName},
        {"temperatur_ist", OrNull(temperatures.actual)},
        {"temperatur_soll", OrNull(temperatures.set)},
        {"prozess", ProcessText(snapshot.processState)},
        {"heizung", Output(snapshot, OutputChannel::Heater)},
        {"ruehrwerk", Output(snapshot, OutputChannel::Stirrer)},
        {"pumpe", Output(snapshot, OutputChannel::Cooling)},
        {"alarm", Output(snapshot, OutputChannel::Alarm)},
        {"rast", rest},
        {"fertig", finish ? nlohmann::json(*finish) : nlohmann::json(nullptr)},
        {"brauerruf", snapshot.brewerCall ? nlohmann::json(*snapshot.brewerCall) : nlohmann::json(nullptr)},
        {"ueberwachung", snapshot.alarm ? nlohmann::json(*snapshot.alarm) : nlohmann::json(nullptr)},
    };
    // Texts of the program that are not UTF-8 become replacement characters
    // rather than an exception.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace maischtakt
