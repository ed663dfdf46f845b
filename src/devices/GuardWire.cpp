/*
 * Translates guard messages to lines of text and back. Encode joins escaped fields with blanks;
 * Decode splits the line with Fields, unescapes the pieces and picks the message by its first word
 * and the number of fields. Plans take their own path through EncodePlan and DecodePlan, which
 * must agree on the order of fields. Decoding is strict: a bad escape, a number out of range or a
 * surplus field rejects the whole line, so no half-filled plan comes out.
 */
#include "devices/GuardWire.h"

#include <cstdint>
#include <vector>

namespace maischtakt {

namespace {

constexpr std::string_view kHello = "hello";
constexpr std::string_view kPlan = "plan";
constexpr std::string_view kAlive = "alive";
constexpr std::string_view kClosed = "closed";
constexpr std::string_view kSwitchedOff = "switched-off";
// More relays or plugs than the four outputs can use, twice over, is no plan.
constexpr std::size_t kMaxDevices = 8;
// The group widths must match what EncodePlan appends for a relay and for a plug, or DecodePlan
// reads the wrong fields.
constexpr std::size_t kRelayFields = 2;
constexpr std::size_t kPlugFields = 3;
constexpr int kMaxRelay = 99;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Blank, percent sign and line feed must stay out of this set: they separate fields, start an
// escape and end a message. Escaped and Unescaped both rely on it.
bool TravelsAsIs(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_' || c == ':' || c == '/';
}

std::string Escaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (const char c : field) {
        if (TravelsAsIs(c)) {
            out += c;
        } else {
            // The unsigned value matters for bytes above 127, where a signed char would give a
            // negative index. The byte 0xC3 becomes "%C3": 12 picks C, 3 picks 3.
            const auto byte = static_cast<std::uint8_t>(c);
            out += '%';
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0x0F];
        }
    }
    return out;
}

// Capital digits only, as Escaped writes them; "%c3" is refused.
std::optional<int> HexValue(char c) {
    const std::size_t at = kHexDigits.find(c);
    return at == std::string_view::npos ? std::nullopt : std::optional<int>(static_cast<int>(at));
}

std::optional<std::string> Unescaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (TravelsAsIs(field[i])) {
            out += field[i];
            continue;
        }
        // A character that should have been escaped is refused, and so is an escape cut short:
        // "%4" has size 2, and i + 2 reaches it.
        if (field[i] != '%' || i + 2 >= field.size()) {
            return std::nullopt;
        }
        const std::optional<int> high = HexValue(field[i + 1]);
        const std::optional<int> low = HexValue(field[i + 2]);
        if (!high || !low) {
            return std::nullopt;
        }
        out += static_cast<char>(static_cast<std::uint8_t>(*high * 16 + *low));
        // Skips the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    return out;
}

// The result has at least one field, since an empty line yields one empty field. Two blanks in a
// row likewise give an empty field between them, which is how an empty user or password travels.
std::optional<std::vector<std::string>> Fields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = line.find(' ', start);
        // Splitting comes before unescaping, so a blank inside a field, sent as %20, does not
        // separate.
        const std::optional<std::string> field =
            Unescaped(line.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (!field) {
            return std::nullopt;
        }
        fields.push_back(*field);
        if (blank == std::string_view::npos) {
            return fields;
        }
        start = blank + 1;
    }
}

// Digits only, no sign, no blanks, within [0, max].
std::optional<int> Number(const std::string& text, int max) {
    // Five digits are enough for the largest limit used here and keep the sum far from overflowing
    // int. "65536" passes this check but fails a max of 65535 at the end.
    if (text.empty() || text.size() > 5) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value <= max ? std::optional<int>(value) : std::nullopt;
}

void Append(std::string& line, std::string_view field) {
    line += ' ';
    line += Escaped(field);
}

// Each count goes ahead of its group, as the decoder can't tell otherwise where the relays end and
// the plugs begin.
std::string EncodePlan(const GuardPlan& plan) {
    std::string line(kPlan);
    Append(line, plan.reportFile);
    Append(line, plan.deviceAddress);
    Append(line, std::to_string(plan.devicePort));
    Append(line, plan.plugOffBody);
    Append(line, std::to_string(plan.relays.size()));
    for (const GuardPlan::TasmotaRelay& relay : plan.relays) {
        Append(line, relay.address);
        Append(line, std::to_string(relay.relay));
    }
    Append(line, std::to_string(plan.plugs.size()));
    for (const GuardPlan::EdimaxPlug& plug : plan.plugs) {
        Append(line, plug.address);
        Append(line, plug.user);
        Append(line, plug.password);
    }
    return line;
}

// The fields from at on, as a count and that many groups of width fields;
// at moves past them.
std::optional<std::size_t> GroupCount(const std::vector<std::string>& fields, std::size_t& at, std::size_t width) {
    if (at >= fields.size()) {
        return std::nullopt;
    }
    const std::optional<int> count = Number(fields[at], static_cast<int>(kMaxDevices));
    ++at;
    // The check that the groups are really there lets DecodePlan index the fields without testing
    // again. With 9 fields, at on 6 and a count of 1, the 3 fields left cover a relay's 2.
    if (!count || fields.size() - at < static_cast<std::size_t>(*count) * width) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*count);
}

// The five fixed fields include the word "plan" at index 0. A plan with one relay and no plug has
// 9 fields: five fixed, count 1, address, relay, count 0; at moves from 5 to 6, 8 and 9.
std::optional<GuardPlan> DecodePlan(const std::vector<std::string>& fields) {
    constexpr std::size_t kFixedFields = 5;
    if (fields.size() < kFixedFields) {
        return std::nullopt;
    }
    GuardPlan plan;
    plan.reportFile = fields[1];
    plan.deviceAddress = fields[2];
    const std::optional<int> port = Number(fields[3], 65535);
    if (!port) {
        return std::nullopt;
    }
    plan.devicePort = static_cast<std::uint16_t>(*port);
    plan.plugOffBody = fields[4];
    std::size_t at = kFixedFields;
    const std::optional<std::size_t> relays = GroupCount(fields, at, kRelayFields);
    if (!relays) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < *relays; ++i, at += kRelayFields) {
        const std::optional<int> relay = Number(fields[at + 1], kMaxRelay);
        // Number admits 0, but relays count from 1.
        if (!relay || *relay < 1) {
            return std::nullopt;
        }
        plan.relays.push_back({fields[at], *relay});
    }
    const std::optional<std::size_t> plugs = GroupCount(fields, at, kPlugFields);
    if (!plugs) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < *plugs; ++i, at += kPlugFields) {
        plan.plugs.push_back({fields[at], fields[at + 1], fields[at + 2]});
    }
    // Fields left over after the last plug mean that the counts and the content disagree.
    if (at != fields.size()) {
        return std::nullopt;
    }
    return plan;
}

GuardMessage Message(GuardMessage::Kind kind) {
    GuardMessage message;
    message.kind = kind;
    return message;
}

} // namespace

// The line feed added at the end is the only one in the result, because one inside a field leaves
// as %0A. That lets the reader cut the stream at line feeds.
std::string GuardWire::Encode(const GuardMessage& message) {
    std::string line;
    switch (message.kind) {
    case GuardMessage::Kind::Hello:
        line = kHello;
        Append(line, std::to_string(message.version));
        break;
    case GuardMessage::Kind::Plan: line = EncodePlan(message.plan); break;
    case GuardMessage::Kind::Alive: line = kAlive; break;
    case GuardMessage::Kind::Closed: line = kClosed; break;
    case GuardMessage::Kind::SwitchedOff:
        line = kSwitchedOff;
        Append(line, message.reason);
        break;
    }
    return line + '\n';
}

std::optional<GuardMessage> GuardWire::Decode(std::string_view line) {
    if (line.size() > kMaxLine) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::string>> fields = Fields(line);
    if (!fields) {
        return std::nullopt;
    }
    const std::string& word = fields->front();
    // The version is read but not compared with kVersion here. A hello with a missing or extra
    // field falls through to the nullopt at the end.
    if (word == kHello && fields->size() == 2) {
        const std::optional<int> version = Number((*fields)[1], 99'999);
        if (!version) {
            return std::nullopt;
        }
        GuardMessage hello = Message(GuardMessage::Kind::Hello);
        hello.version = *version;
        return hello;
    }
    // Has no field count of its own because DecodePlan checks that the fields fit exactly.
    if (word == kPlan) {
        const std::optional<GuardPlan> plan = DecodePlan(*fields);
        if (!plan) {
            return std::nullopt;
        }
        GuardMessage message = Message(GuardMessage::Kind::Plan);
        message.plan = *plan;
        return message;
    }
    if (word == kSwitchedOff && fields->size() == 2) {
        GuardMessage message = Message(GuardMessage::Kind::SwitchedOff);
        message.reason = (*fields)[1];
        return message;
    }
    // These two carry nothing, so a further field, even an empty one after a trailing blank, makes
    // the line invalid.
    if (fields->size() == 1 && (word == kAlive || word == kClosed)) {
        return Message(word == kAlive ? GuardMessage::Kind::Alive : GuardMessage::Kind::Closed);
    }
    return std::nullopt;
}

} // namespace maischtakt
