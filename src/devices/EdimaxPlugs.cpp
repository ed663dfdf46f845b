#include "devices/EdimaxPlugs.h"

#include "devices/EdimaxProtocol.h"
#include "platform/HttpPort.h"
#include "settings/FileReader.h"
#include "settings/InstallDir.h"
#include "settings/SettingsModel.h"

namespace maischtakt {

namespace {

// Indexed by OutputChannel.
constexpr std::array<Setting, 4> kUseFlags = {Setting::UseEdimaxHeater, Setting::UseEdimaxStirrer,
                                              Setting::UseEdimaxPump, Setting::UseEdimaxAlarm};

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

// The plug answers within a second or two; Digest takes two round trips.
constexpr int kPlugTimeoutMs = 2000;
// The request bodies are a few hundred bytes.
constexpr std::uintmax_t kMaxBodyBytes = 64 * 1024;

HttpRequest PlugRequest(const std::string& address, const std::string& body) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = EdimaxProtocol::Url(address);
    request.body = body;
    request.timeoutMs = kPlugTimeoutMs;
    return request;
}

} // namespace

EdimaxPlugs::EdimaxPlugs(const BrewState& brew, const OutputDispatch& dispatch, const SettingsModel& settings,
                         HttpPort& http, MessageLog& log, const InstallDir& installDir)
    : brew_(brew), dispatch_(dispatch), settings_(settings), http_(http), installDir_(installDir), report_(log) {}

void EdimaxPlugs::SwitchEdimax() {
    slots_.SwitchDue(brew_, dispatch_, settings_, kUseFlags,
                     [this](OutputChannel channel, int state) { Send(channel, state); });
}

void EdimaxPlugs::Send(OutputChannel channel, int state) {
    const PlugSettings& keys = kPlugSettings[static_cast<std::size_t>(channel)];
    const std::string file = state != 0 ? "ON.xml" : "OFF.xml";
    const Result<std::string> body = FileReader::ReadAll(installDir_.Below("curl/" + file), kMaxBodyBytes);
    const std::string address = settings_.Value(keys.address);
    if (!body) {
        Finished(channel, address, "Datei curl/" + file + " fehlt");
        return;
    }
    const Command command{channel, address, settings_.Value(keys.user), settings_.Value(keys.password), *body};
    HttpRequest request = PlugRequest(command.address, command.body);
    request.authentication = HttpRequest::Authentication::Basic;
    request.user = command.user;
    request.password = command.password;
    http_.Send(request, [this, command](const Result<HttpReply>& basic) { SendDigest(command, basic); });
}

void EdimaxPlugs::SendDigest(const Command& command, const Result<HttpReply>& basic) {
    HttpRequest request = PlugRequest(command.address, command.body);
    request.authentication = HttpRequest::Authentication::Digest;
    request.user = command.user;
    request.password = command.password;
    http_.Send(request,
               [this, channel = command.channel, address = command.address, basic](const Result<HttpReply>& digest) {
                   Finished(channel, address, EdimaxProtocol::Fault(basic, digest));
               });
}

void EdimaxPlugs::Finished(OutputChannel channel, const std::string& address, const std::string& fault) {
    report_.Report(channel, "Edimax " + address + " " + ReadBackReport::ChannelName(channel), fault);
    if (const std::optional<int> next = slots_.Finish(channel)) {
        Send(channel, *next);
    }
}

} // namespace maischtakt
