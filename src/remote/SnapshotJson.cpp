/*
 * Turns a BrewSnapshot into the one JSON object that the web page's script reads. SnapshotJson
 * writes the fields from top to bottom into a JsonWriter of its own and leaves nested parts to the
 * helpers, which add their key and value to the same writer. Each key must therefore be followed
 * by exactly one value, also where there is nothing to tell: null then stands for the missing one.
 * The page looks the keys up by name, so a renamed key has to change there too.
 */
#include "remote/SnapshotJson.h"

#include "remote/JsonWriter.h"

namespace maischtakt {

namespace {

// The page uses these words as CSS classes and as keys of its German labels. Without a default
// label, a compiler that warns about unhandled enumerators points here when ProcessState gains a
// value.
const char* StateName(ProcessState state) {
    switch (state) {
    case ProcessState::Running: return "running";
    case ProcessState::Paused: return "paused";
    case ProcessState::Stopped: break;
    }
    return "stopped";
}

// An empty text is written as "" and not as null: the page shows a banner for anything but null.
void OptionalText(JsonWriter& json, std::string_view key, const std::optional<std::string>& text) {
    json.Key(key);
    if (text) {
        json.String(*text);
    } else {
        json.Null();
    }
}

void WriteCurrentRest(JsonWriter& json, const std::optional<CurrentRestSnapshot>& rest) {
    json.Key("currentRest");
    if (!rest) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("number");
    json.Number(rest->number);
    json.Key("name");
    json.String(rest->name);
    json.Key("type");
    json.String(rest->type);
    json.Key("progress");
    json.Number(rest->progress);
    json.Key("minutesLeft");
    json.Number(rest->minutesLeft);
    json.Key("holding");
    json.Bool(rest->holding);
    json.EndObject();
}

void WriteRests(JsonWriter& json, const std::vector<RestRowSnapshot>& rests) {
    json.Key("rests");
    json.BeginArray();
    for (const RestRowSnapshot& r : rests) {
        json.BeginObject();
        json.Key("number");
        json.Number(r.number);
        // Pointers spare a copy of eight strings per rest; they point into r and are used up
        // before the loop moves on.
        const std::pair<const char*, const std::string*> texts[] = {
            {"name", &r.name},
            {"temperature", &r.temperature},
            {"duration", &r.duration},
            {"type", &r.type},
            {"brewerCallText", &r.brewerCallText},
            {"remaining", &r.remaining},
            {"startTime", &r.startTime},
            {"endTime", &r.endTime},
        };
        for (const auto& [key, text] : texts) {
            json.Key(key);
            json.String(*text);
        }
        json.Key("brewerCall");
        json.Bool(r.brewerCall);
        json.Key("progress");
        json.Number(r.progress);
        json.EndObject();
    }
    json.EndArray();
}

void WriteStrings(JsonWriter& json, std::string_view key, const std::vector<std::string>& lines) {
    json.Key(key);
    json.BeginArray();
    for (const std::string& line : lines) {
        json.String(line);
    }
    json.EndArray();
}

// With controlAllowed false all three come out false, and the page then hides its whole control
// card.
void WriteAllowed(JsonWriter& json, const RemoteActions& allowed, bool controlAllowed) {
    json.Key("control");
    json.BeginObject();
    json.Key("acknowledge");
    json.Bool(controlAllowed && allowed.acknowledgeBrewerCall);
    json.Key("pause");
    json.Bool(controlAllowed && allowed.pause);
    json.Key("start");
    json.Bool(controlAllowed && allowed.start);
    json.EndObject();
}

} // namespace

std::string SnapshotJson(const BrewSnapshot& s, bool controlAllowed) {
    JsonWriter json;
    json.BeginObject();
    json.Key("kettle");
    json.String(s.kettleName);
    json.Key("recipe");
    json.String(s.recipeName);
    json.Key("actual");
    if (s.actualTemperature) {
        json.Decimal(static_cast<double>(*s.actualTemperature), 1);
    } else {
        json.Null();
    }
    json.Key("actualText");
    json.String(s.actualTemperatureText);
    json.Key("set");
    if (s.setTemperature) {
        json.Number(*s.setTemperature);
    } else {
        json.Null();
    }
    json.Key("state");
    json.String(StateName(s.processState));
    json.Key("outputs");
    json.BeginArray();
    // The position is the meaning: the page lights its element a0 for the first entry, a1 for the
    // second and so on.
    for (const bool on : s.outputs) {
        json.Bool(on);
    }
    json.EndArray();
    WriteCurrentRest(json, s.currentRest);
    json.Key("finish");
    json.String(s.finishText);
    WriteRests(json, s.rests);
    OptionalText(json, "brewerCall", s.brewerCall);
    OptionalText(json, "alarm", s.alarm);
    WriteStrings(json, "messages", s.messages);
    WriteAllowed(json, s.allowed, controlAllowed);
    // The order must stay as it is, because the answers come back as a bare list matched by
    // position.
    WriteStrings(json, "questions", s.automaticModeQuestions);
    json.EndObject();
    return json.Text();
}

} // namespace maischtakt
