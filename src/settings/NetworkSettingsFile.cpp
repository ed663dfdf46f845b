/*
 * Reads and writes the network settings as "key;value" lines, driven by one table, kLines, that
 * pairs a key with its parser, its formatter and a mark for secrets. Read starts from the defaults
 * and hands one line after another to ReadLine, which finds the entry by key, so the order of
 * lines in the file does not matter. Values and messages gather in reading_, while a secret found
 * in the clear also goes into the credential store. Bytes walks the same table to build the text
 * for Write, and WithoutSecrets uses the same key lookup to cut secrets out of raw bytes.
 * SetDefaults has to come before Read to have an effect on that reading.
 */
#include "settings/NetworkSettingsFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

#include "platform/AtomicFile.h"
#include "settings/AccessKey.h"
#include "settings/CredentialStore.h"
#include "settings/FieldSplitter.h"
#include "settings/FileReader.h"
#include "settings/InstallDir.h"
#include "settings/QuotedValue.h"
#include "settings/TopicPrefix.h"
#include "settings/WholeNumber.h"
#include "text/Blanks.h"
#include "text/Cp1252.h"
#include "text/Ipv4Address.h"

namespace maischtakt {
namespace {

// More lines than any hand-edited file holds; the rest is not read.
constexpr std::size_t kMaxLines = 1000;
// A port is a 16-bit number; 0 is refused in ReadPort, as it names no port one could connect to.
constexpr int kHighestPort = 65535;

// How a line turns into a value and back: read fails on a bad value and
// then leaves the settings as they are.
struct LineDef {
    // A view into text that lives as long as the program. For a secret it is also the name the
    // credential store gets, so changing it loses sight of a value already stored.
    std::string_view key; // UTF-8, without its ';'
    // Gets the last field of the line in UTF-8, or an empty string where the line has none.
    bool (*read)(NetworkSettings& values, const std::string& text);
    // Gives the field ready for the line, quotes included where reading needs them.
    std::string (*write)(const NetworkSettings& values);
    // Set, it sends a value that was read on to the store, keeps the default out of the message
    // and makes WithoutSecrets cut the line.
    bool secret = false;
};

// Group picks the part of NetworkSettings and Field the member in it: kWeb with
// &WebViewSettings::enabled reaches values.web.enabled. Both are template arguments, so each
// instantiation is a plain function whose address fits into LineDef.
template <auto Group, auto Field>
bool ReadFlag(NetworkSettings& values, const std::string& text) {
    // Nothing but the two digits counts; an empty field or "ja" is a bad value and leaves the flag
    // at what it was.
    if (text != "0" && text != "1") {
        return false;
    }
    (values.*Group).*Field = text == "1";
    return true;
}

template <auto Group, auto Field>
std::string WriteFlag(const NetworkSettings& values) {
    return (values.*Group).*Field ? "1" : "0";
}

template <auto Group, auto Field>
bool ReadPort(NetworkSettings& values, const std::string& text) {
    const std::optional<int> port = WholeNumber::Parse(text);
    // The bounds belong to the range: 1 and 65535 are taken, 0 and 65536 are refused.
    if (!port || *port < 1 || *port > kHighestPort) {
        return false;
    }
    (values.*Group).*Field = *port;
    return true;
}

template <auto Group, auto Field>
std::string WritePort(const NetworkSettings& values) {
    return std::to_string((values.*Group).*Field);
}

// Takes whatever stands there, an empty field too, so these lines cannot be reported as bad.
template <auto Group, auto Field>
bool ReadText(NetworkSettings& values, const std::string& text) {
    (values.*Group).*Field = text;
    return true;
}

// Without the quotes a user name such as "ab cd" would come back from the next reading as "cd".
template <auto Group, auto Field>
std::string WriteText(const NetworkSettings& values) {
    return QuotedWhereNeeded((values.*Group).*Field);
}

// An address of this machine: IPv4 as dotted numbers, IPv6 as hex groups
// (with a zone after '%'); empty listens on all of them.
bool IsListenAddress(std::string_view text) {
    // IPv4 passes only if PlainIpv4Address gives the text back unchanged, so a spelling it would
    // alter is refused and not silently rewritten.
    if (text.empty() || PlainIpv4Address(text, false) == std::string(text)) {
        return true;
    }
    // This looks at the characters, not at the structure of the address: "fe80::1%4" passes, a
    // zone with other letters does not. The ':' asked for below keeps out words made of hex
    // letters, such as "cafe", and dotted numbers that failed as IPv4.
    const bool ipv6Characters = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.' ||
               c == '%';
    });
    return ipv6Characters && text.find(':') != std::string_view::npos;
}

bool ReadListenAddress(NetworkSettings& values, const std::string& text) {
    if (!IsListenAddress(text)) {
        return false;
    }
    values.web.listenAddress = text;
    return true;
}

bool ReadTopicPrefix(NetworkSettings& values, const std::string& text) {
    const std::optional<std::string> prefix = TopicPrefix::Usable(text);
    if (!prefix) {
        return false;
    }
    // What is kept is the form Usable returns, which need not be the text of the line.
    values.mqtt.topicPrefix = *prefix;
    return true;
}

bool ReadPassword(NetworkSettings& values, const std::string& text) {
    values.mqtt.password = text;
    return true;
}

// Empty has to pass: Write leaves this line with its key alone, and refusing that would report a
// bad line after every save.
bool ReadAccessKey(NetworkSettings& values, const std::string& text) {
    if (!text.empty() && !AccessKey::IsWellFormed(text)) {
        return false;
    }
    values.web.accessKey = text;
    return true;
}

// Leaves the line as "key;", whatever secret the settings hold at that moment.
std::string WriteNothing(const NetworkSettings&) { return {}; }

constexpr auto kWeb = &NetworkSettings::web;
constexpr auto kMqtt = &NetworkSettings::mqtt;

// In the order Write writes them.
const std::array<LineDef, 13> kLines{{
    {"Web-Ansicht", ReadFlag<kWeb, &WebViewSettings::enabled>, WriteFlag<kWeb, &WebViewSettings::enabled>},
    {"Web-Port", ReadPort<kWeb, &WebViewSettings::port>, WritePort<kWeb, &WebViewSettings::port>},
    {"Bedienung \u00FCber Web erlauben", ReadFlag<kWeb, &WebViewSettings::allowControl>,
     WriteFlag<kWeb, &WebViewSettings::allowControl>},
    {"Web-Adresse", ReadListenAddress, WriteText<kWeb, &WebViewSettings::listenAddress>},
    {NetworkSettingsFile::kAccessKeySecret, ReadAccessKey, WriteNothing, true},
    {"MQTT", ReadFlag<kMqtt, &MqttSettings::enabled>, WriteFlag<kMqtt, &MqttSettings::enabled>},
    {"MQTT-Broker", ReadText<kMqtt, &MqttSettings::host>, WriteText<kMqtt, &MqttSettings::host>},
    {"MQTT-Port", ReadPort<kMqtt, &MqttSettings::port>, WritePort<kMqtt, &MqttSettings::port>},
    {"MQTT-Benutzer", ReadText<kMqtt, &MqttSettings::user>, WriteText<kMqtt, &MqttSettings::user>},
    {NetworkSettingsFile::kPasswordSecret, ReadPassword, WriteNothing, true},
    {"MQTT-Themenpr\u00E4fix", ReadTopicPrefix, WriteText<kMqtt, &MqttSettings::topicPrefix>},
    {"Home-Assistant-Erkennung", ReadFlag<kMqtt, &MqttSettings::discovery>, WriteFlag<kMqtt, &MqttSettings::discovery>},
    {"Bedienung \u00FCber MQTT erlauben", ReadFlag<kMqtt, &MqttSettings::allowCommands>,
     WriteFlag<kMqtt, &MqttSettings::allowCommands>},
}};

// Compares exactly, upper and lower case included. The pointer goes into the constant table and
// stays valid; nullptr means that no entry has this key.
const LineDef* FindLine(std::string_view key) {
    const auto found = std::find_if(kLines.begin(), kLines.end(), [key](const LineDef& def) { return def.key == key; });
    return found == kLines.end() ? nullptr : &*found;
}

// The key of a line is what stands before its first ';'.
std::optional<std::string_view> KeyOf(std::string_view line) {
    // " Web-Port ;8080" gives "Web-Port"; a line without ';' has no key. The result is a view into
    // line and must not outlive it.
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos) {
        return std::nullopt;
    }
    return WithoutSurroundingBlanks(line.substr(0, semicolon));
}

std::string LinePlace(int number) { return "Netzwerk.txt, Zeile " + std::to_string(number); }

} // namespace

NetworkSettingsFile::NetworkSettingsFile(const InstallDir& installDir, CredentialStore& secrets)
    : installDir_(installDir), secrets_(secrets) {}

void NetworkSettingsFile::SetDefaults(NetworkSettings defaults) { defaults_ = std::move(defaults); }

std::filesystem::path NetworkSettingsFile::File() const { return installDir_.Below("Setup/Netzwerk.txt"); }

std::filesystem::path NetworkSettingsFile::SafeCopy() const { return installDir_.Below("Setup/Netzwerk-Save.txt"); }

void NetworkSettingsFile::Read() {
    // Starting from the defaults is what gives a missing or bad line its value, and it drops the
    // messages and the damage of the reading before.
    reading_ = Reading{defaults_, {}, false};
    std::error_code error;
    const std::filesystem::path file = File();
    // symlink_status looks at the link itself, so a link whose target is gone counts as present
    // and is not mistaken for a file that was never written.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        return;
    }
    const Result<std::vector<std::string>> lines = FileReader::ReadLines(file, kMaxLines);
    if (!lines || lines->empty()) {
        reading_.damaged = true;
        return;
    }
    for (std::size_t index = 0; index < lines->size(); ++index) {
        // The keys in the table are UTF-8, so the line is converted before the lookup; otherwise
        // those with an umlaut would not match. Line numbers in messages count from 1.
        ReadLine(static_cast<int>(index + 1), Cp1252::ToUtf8((*lines)[index]));
    }
}

// Blank lines pass without a message, unknown ones get one and are skipped. Where a key stands
// twice, the later good value replaces the earlier one.
void NetworkSettingsFile::ReadLine(int number, const std::string& line) {
    if (WithoutSurroundingBlanks(line).empty()) {
        return;
    }
    const std::optional<std::string_view> key = KeyOf(line);
    const LineDef* def = key ? FindLine(*key) : nullptr;
    if (def == nullptr) {
        reading_.messages.push_back(LinePlace(number) + " ist unbekannt und wird \u00FCbergangen.");
        return;
    }
    const std::string value = FieldSplitter::LastField(line).value_or(std::string());
    if (def->read(reading_.values, value)) {
        // An empty secret is the normal state of the file after Write. Passing it on would
        // overwrite the one in the store with nothing.
        if (def->secret && !value.empty()) {
            KeepSecretFound(def->key, value);
        }
        return;
    }
    std::string message = LinePlace(number) + ": " + std::string(def->key) + " ist ung\u00FCltig";
    if (!def->secret) {
        const std::string fallback = def->write(defaults_);
        message += ", es gilt der Standardwert" + (fallback.empty() ? std::string() : " " + fallback);
    }
    reading_.messages.push_back(message + ".");
}

// The secret is in reading_.values by now, so a refusal by the store costs only its lasting beyond
// this run.
void NetworkSettingsFile::KeepSecretFound(std::string_view name, const std::string& secret) {
    if (!secrets_.WriteSecret(name, secret)) {
        reading_.messages.push_back(std::string(name) + " aus Netzwerk.txt gilt nur bis zum Programmende: "
                                                        "der Passwortspeicher nimmt es nicht an.");
    }
}

bool NetworkSettingsFile::ReadFailed() const { return reading_.damaged; }

// Compares the file with what is left of it after the cut; a file that cannot be read counts as
// holding none.
bool NetworkSettingsFile::HoldsSecrets() const {
    const Result<std::string> bytes = FileReader::ReadAll(File());
    return bytes && WithoutSecrets(*bytes) != *bytes;
}

Result<void> NetworkSettingsFile::Write(const NetworkSettings& values) const {
    return AtomicFile::Replace(File(), Bytes(values));
}

std::string NetworkSettingsFile::Bytes(const NetworkSettings& values) {
    std::string text;
    for (const LineDef& def : kLines) {
        text.append(def.key);
        text.push_back(';');
        text.append(def.write(values));
        text.append("\r\n");
    }
    // Converted once at the end, since keys and values are UTF-8 up to here.
    return Cp1252::FromUtf8(text);
}

// Works on the bytes as they stand in the file, without converting them. The keys of secrets must
// therefore stay plain ASCII, which is the same in Windows-1252 and UTF-8; a key with an umlaut
// would not be found here and its secret would stay. Other lines are copied byte for byte.
std::string NetworkSettingsFile::WithoutSecrets(std::string_view bytes) const {
    std::string result;
    result.reserve(bytes.size());
    std::size_t start = 0;
    while (start < bytes.size()) {
        // For "MQTT-Passwort;abc" and CR LF, end is 17 and next 19: the line becomes
        // "MQTT-Passwort;" and both line-end bytes follow unchanged. A run of line ends, blank
        // lines included, is copied in one go. On a last line without a line end both searches
        // find nothing, and min turns that into the size, which ends the loop.
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        const std::size_t next = std::min(bytes.find_first_not_of("\r\n", end), bytes.size());
        const std::string_view line = bytes.substr(start, end - start);
        const std::optional<std::string_view> key = KeyOf(line);
        const LineDef* def = key ? FindLine(*key) : nullptr;
        if (def != nullptr && def->secret) {
            result.append(def->key);
            result.push_back(';');
        } else {
            result.append(line);
        }
        result.append(bytes.substr(end, next - end));
        start = next;
    }
    return result;
}

std::string NetworkSettingsFile::CorruptQuestion() const {
    return "Netzwerk-Einstellungen korrupt, letzter sicherer Stand wieder herstellen?";
}

} // namespace maischtakt
