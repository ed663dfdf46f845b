/*
 * Turns payloads from the command topic into remote commands. Each payload passes the gate first,
 * then must be a known word, then needs the permission, and only then does Run hand it on. Each
 * step that turns a payload away ends the handling, and the outcome goes to the message log.
 */
#include "remote/MqttCommandTopic.h"

#include <vector>

#include "platform/Clock.h"
#include "platform/MessageLog.h"
#include "remote/BrewSnapshot.h"
#include "remote/RemoteCommands.h"

namespace maischtakt {

namespace {

// A payload as the message log may show it: printable ASCII only, cut short.
std::string Shown(std::string_view payload) {
    constexpr std::size_t kShownBytes = 32;
    std::string shown;
    for (const char c : payload.substr(0, kShownBytes)) {
        shown += c >= ' ' && c <= '~' ? c : '?';
    }
    return payload.size() > kShownBytes ? shown + "…" : shown;
}

// The result is a view into the given text and is valid only as long as that text.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

void MqttCommandTopic::Take(std::string_view payload, const BrewSnapshot& snapshot) {
    // Comes before any other check, because unknown and disallowed commands write log lines too
    // and must use up the gate's allowance.
    if (!Admitted()) {
        return;
    }
    const std::string_view command = Trimmed(payload);
    // The match is exact after trimming: " OK\n" is taken, "ok" is not.
    if (command != "OK" && command != "Pause") {
        log_.Append("MQTT: unbekannter Befehl ignoriert: \"" + Shown(payload) + "\"");
        return;
    }
    if (!allowed_) {
        log_.Append("MQTT: Befehl \"" + std::string(command) +
                    "\" ignoriert, \"Bedienung über MQTT erlauben\" ist aus");
        return;
    }
    Run(command, snapshot);
}

void MqttCommandTopic::Refuse(std::size_t payloadBytes) {
    // Oversized payloads draw on the same gate as the others, so they cannot fill the log either.
    if (Admitted()) {
        log_.Append("MQTT: Befehl mit " + std::to_string(payloadBytes) + " Bytes abgewiesen");
    }
}

bool MqttCommandTopic::Admitted() {
    switch (gate_.Admit(clock_.ElapsedMs())) {
    case CommandGate::Verdict::Pass: return true;
    case CommandGate::Verdict::FloodBegins:
        log_.Append("MQTT: zu viele Befehle, weitere werden verworfen");
        return false;
    case CommandGate::Verdict::TurnedAway: break;
    }
    return false;
}

void MqttCommandTopic::Run(std::string_view name, const BrewSnapshot& snapshot) {
    // Anything but "OK" becomes Pause here, so Take must have checked the word before.
    const RemoteCommand command = name == "OK" ? RemoteCommand::AcknowledgeBrewerCall : RemoteCommand::Pause;
    // One No for each question in the snapshot.
    const std::vector<bool> answers(snapshot.automaticModeQuestions.size(), false);
    switch (commands_.Run(command, answers)) {
    case RemoteOutcome::Done: log_.Append("MQTT: Befehl \"" + std::string(name) + "\" ausgeführt"); break;
    case RemoteOutcome::NotAllowed:
    case RemoteOutcome::AnswerMissing:
        log_.Append("MQTT: Befehl \"" + std::string(name) + "\" ignoriert, jetzt nicht möglich");
        break;
    }
}

} // namespace maischtakt
