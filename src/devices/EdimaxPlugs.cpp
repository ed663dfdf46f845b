/*
 * Turns output states into switch requests for the plugs and reports how they ended. SwitchEdimax
 * hands the slots send_, which leads to Send; Send reads the request body and posts it with Basic
 * authentication, the reply starts SendDigest, and the second reply ends in Finished. Finished
 * also asks the slots for a following state, so a channel's next command starts only after the
 * previous one was reported. AddToPlan is separate from this chain and only reads settings and
 * OFF.xml.
 */
#include "devices/EdimaxPlugs.h"

#include <algorithm>

#include "devices/EdimaxProtocol.h"
#include "devices/GuardPlan.h"
#include "platform/HttpPort.h"
#include "settings/FileReader.h"
#include "settings/InstallDir.h"
#include "settings/SettingsModel.h"

namespace maischtakt {

namespace {

// Indexed by OutputChannel.
constexpr std::array<Setting, 4> kUseFlags = {Setting::UseEdimaxHeater, Setting::UseEdimaxStirrer,
                                              Setting::UseEdimaxPump, Setting::UseEdimaxAlarm};

// Holds the keys under which a plug's access data are found, not the data themselves; the values
// are looked up when a command starts or a plan is built.
struct PlugSettings {
    Setting address;
    Setting user;
    Setting password;
};

// Indexed by OutputChannel.
constexpr std::array<PlugSettings, 4> kPlugSettings = {{
    {Setting::EdimaxHeaterAddress, Setting::EdimaxHeaterUser, Setting::EdimaxHeaterPassword},
    {Setting::EdimaxStirrerAddress, Setting::EdimaxStirrerUser, Setting::EdimaxStirrerPassword},
    {Setting::EdimaxPumpAddress, Setting::EdimaxPumpUser, Setting::EdimaxPumpPassword},
    {Setting::EdimaxAlarmAddress, Setting::EdimaxAlarmUser, Setting::EdimaxAlarmPassword},
}};

// The request bodies are a few hundred bytes.
constexpr std::uintmax_t kMaxBodyBytes = 64 * 1024;

} // namespace

EdimaxPlugs::EdimaxPlugs(const BrewState& brew, const OutputDispatch& dispatch, const SettingsModel& settings,
                         HttpPort& http, MessageLog& log, const InstallDir& installDir)
    : brew_(brew), dispatch_(dispatch), settings_(settings), http_(http), installDir_(installDir), report_(log) {}

void EdimaxPlugs::SwitchEdimax() { slots_.SwitchDue(brew_, dispatch_, settings_, kUseFlags, send_); }

// Adds to what the plan already holds and clears nothing. OFF.xml is read anew on each call that
// leaves the plan with a plug, and an unreadable file gives an empty body.
void EdimaxPlugs::AddToPlan(GuardPlan& plan) const {
    for (std::size_t i = 0; i < kUseFlags.size(); ++i) {
        if (!settings_.Checked(kUseFlags[i])) {
            continue;
        }
        const PlugSettings& keys = kPlugSettings[i];
        const GuardPlan::EdimaxPlug plug{settings_.Value(keys.address), settings_.Value(keys.user),
                                         settings_.Value(keys.password)};
        // Address, user and password must all match to count as the same plug. Heater and pump on
        // one plug with equal credentials give one entry; a differing password gives two.
        if (std::find(plan.plugs.begin(), plan.plugs.end(), plug) == plan.plugs.end()) {
            plan.plugs.push_back(plug);
        }
    }
    if (!plan.plugs.empty()) {
        plan.plugOffBody = RequestBody("OFF.xml").ValueOr("");
    }
}

Result<std::string> EdimaxPlugs::RequestBody(const std::string& file) const {
    return FileReader::ReadAll(installDir_.Below("curl/" + file), kMaxBodyBytes);
}

// Any state but 0 means on. Both ways out lead to Finished, at once or after the two replies;
// without it the slots would not learn that the command ended.
void EdimaxPlugs::Send(OutputChannel channel, int state) {
    const PlugSettings& keys = kPlugSettings[static_cast<std::size_t>(channel)];
    const std::string file = state != 0 ? "ON.xml" : "OFF.xml";
    const Result<std::string> body = RequestBody(file);
    const std::string address = settings_.Value(keys.address);
    if (!body) {
        Finished(channel, address, "Datei curl/" + file + " fehlt");
        return;
    }
    // The lambdas below run after this method may have returned, so they carry copies of the
    // command. They also hold this, so the object must outlive its pending requests.
    const Command command{channel, address, settings_.Value(keys.user), settings_.Value(keys.password), *body};
    const HttpRequest request = EdimaxProtocol::SwitchRequest(
        command.address, command.body, HttpRequest::Authentication::Basic, command.user, command.password);
    http_.Send(request, [this, command](const Result<HttpReply>& basic) { SendDigest(command, basic); });
}

// Runs whatever the Basic request brought, even success. Its result is copied into the callback
// because the fault can be judged only from both replies.
void EdimaxPlugs::SendDigest(const Command& command, const Result<HttpReply>& basic) {
    const HttpRequest request = EdimaxProtocol::SwitchRequest(
        command.address, command.body, HttpRequest::Authentication::Digest, command.user, command.password);
    http_.Send(request,
               [this, channel = command.channel, address = command.address, basic](const Result<HttpReply>& digest) {
                   Finished(channel, address, EdimaxProtocol::Fault(basic, digest));
               });
}

void EdimaxPlugs::Finished(OutputChannel channel, const std::string& address, const std::string& fault) {
    report_.Report(channel, "Edimax " + address + " " + ReadBackReport::ChannelName(channel), fault);
    // The slots may hold a further state for this channel; sending it from here keeps the
    // channel's commands one after another.
    if (const std::optional<int> next = slots_.Finish(channel)) {
        Send(channel, *next);
    }
}

} // namespace maischtakt
