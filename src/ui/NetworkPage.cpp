/*
 * Turns what the brewer enters for the web view and MQTT into changes of the shared network
 * settings, and builds the address list and the link from them. The page keeps no copy of its own:
 * it reads the current values on each call, and its field handlers go through Change, which
 * replaces the settings as a whole. Ports and the topic prefix are checked before that.
 */
#include "ui/NetworkPage.h"

#include <algorithm>
#include <optional>

#include "platform/Dialogs.h"
#include "platform/LocalAddresses.h"
#include "settings/CurrentNetworkSettings.h"
#include "settings/TopicPrefix.h"
#include "text/Blanks.h"
#include "text/ReplaceAll.h"
#include "ui/FieldValidation.h"

namespace maischtakt {
namespace {

constexpr int kHighestPort = 65535;
// Where a machine without any network still reaches its own view.
constexpr const char* kLoopback = "127.0.0.1";

// An IPv6 address stands in brackets in a URL, its zone's '%' escaped.
std::string UrlHost(const std::string& address) {
    // Only an IPv6 address contains a colon. A zone written %eth0 comes out as %25eth0 inside the
    // brackets.
    if (address.find(':') == std::string::npos) {
        return address;
    }
    return "[" + ReplaceAll(address, "%", "%25") + "]";
}

} // namespace

NetworkPage::NetworkPage(CurrentNetworkSettings& settings, Dialogs& dialogs) : settings_(settings), dialogs_(dialogs) {}

const NetworkSettings& NetworkPage::Values() const { return settings_.Values(); }

std::vector<std::string> NetworkPage::ListenChoices(const LocalAddresses& addresses) const {
    std::vector<std::string> choices{kAllAddresses};
    const std::vector<std::string> listed = addresses.List();
    choices.insert(choices.end(), listed.begin(), listed.end());
    const std::string& set = Values().web.listenAddress;
    // An empty address means all addresses, which the first entry already covers.
    if (!set.empty() && std::find(listed.begin(), listed.end(), set) == listed.end()) {
        choices.push_back(set);
    }
    return choices;
}

int NetworkPage::ListenChoice(const LocalAddresses& addresses) const {
    const std::string& set = Values().web.listenAddress;
    if (set.empty()) {
        // Relies on ListenChoices putting kAllAddresses first.
        return 0;
    }
    const std::vector<std::string> choices = ListenChoices(addresses);
    // The search cannot run off the end, since ListenChoices appends a set address the machine
    // lacks. With two machine addresses such a one has index 3.
    return static_cast<int>(std::find(choices.begin(), choices.end(), set) - choices.begin());
}

std::string NetworkPage::Link(const LocalAddresses& addresses) const {
    const WebViewSettings& web = Values().web;
    if (web.accessKey.empty()) {
        return {};
    }
    std::string address = web.listenAddress;
    // Listening on all addresses names none for a URL, so one the machine has must stand in.
    if (address.empty()) {
        const std::vector<std::string> listed = addresses.List();
        address = listed.empty() ? kLoopback : listed.front();
    }
    return "http://" + UrlHost(address) + ":" + std::to_string(web.port) + "/?key=" + web.accessKey;
}

template <typename Edit>
void NetworkPage::Change(Edit edit) {
    // Edits a copy and hands it over in one piece. The edit runs before Change returns, which is
    // why callers may capture their locals by reference.
    NetworkSettings values = Values();
    edit(values);
    settings_.Change(std::move(values));
}

int NetworkPage::ValidPort(const std::string& text, int current) const {
    // The current port goes along as the value to fall back on: with 8080 set, "70000" yields
    // 8080, and " 8081 " passes as 8081 once its blanks are gone.
    return std::stoi(ValidateIntegerEdit(std::string(WithoutSurroundingBlanks(text)), 1, kHighestPort,
                                         std::to_string(current), dialogs_));
}

void NetworkPage::WebViewChecked(bool checked) {
    Change([checked](NetworkSettings& v) { v.web.enabled = checked; });
}

void NetworkPage::WebPortLeft(const std::string& text) {
    const int port = ValidPort(text, Values().web.port);
    Change([port](NetworkSettings& v) { v.web.port = port; });
}

void NetworkPage::WebControlChecked(bool checked) {
    Change([checked](NetworkSettings& v) { v.web.allowControl = checked; });
}

void NetworkPage::ListenAddressChosen(const std::string& entry) {
    // The list's wording is never stored; all addresses are kept as an empty text, which
    // ListenChoice and Link test for.
    const std::string address = entry == kAllAddresses ? std::string() : entry;
    Change([&address](NetworkSettings& v) { v.web.listenAddress = address; });
}

bool NetworkPage::NewKeyAllowed() const { return Values().web.enabled; }

void NetworkPage::NewKeyClicked() {
    // Asked again here, so a click while the web view is off changes no key.
    if (NewKeyAllowed()) {
        settings_.MakeNewAccessKey();
    }
}

void NetworkPage::MqttChecked(bool checked) {
    Change([checked](NetworkSettings& v) { v.mqtt.enabled = checked; });
}

void NetworkPage::BrokerLeft(const std::string& text) {
    // A field of blanks becomes an empty host, on which MqttLink closes its connection.
    const std::string host(WithoutSurroundingBlanks(text));
    Change([&host](NetworkSettings& v) { v.mqtt.host = host; });
}

void NetworkPage::BrokerPortLeft(const std::string& text) {
    const int port = ValidPort(text, Values().mqtt.port);
    Change([port](NetworkSettings& v) { v.mqtt.port = port; });
}

void NetworkPage::UserLeft(const std::string& text) {
    // Stored exactly as typed, like the password: blanks at the ends may belong to it.
    Change([&text](NetworkSettings& v) { v.mqtt.user = text; });
}

void NetworkPage::PasswordLeft(const std::string& text) {
    Change([&text](NetworkSettings& v) { v.mqtt.password = text; });
}

void NetworkPage::TopicPrefixLeft(const std::string& text) {
    const std::optional<std::string> prefix = TopicPrefix::Usable(text);
    if (!prefix) {
        dialogs_.ShowNotice("Unerlaubte Wert!");
        // Returns before Change, so the settings keep their prefix and nothing is applied anew.
        return;
    }
    // Stores the form Usable returned rather than the raw text.
    Change([&prefix](NetworkSettings& v) { v.mqtt.topicPrefix = *prefix; });
}

void NetworkPage::DiscoveryChecked(bool checked) {
    Change([checked](NetworkSettings& v) { v.mqtt.discovery = checked; });
}

void NetworkPage::MqttCommandsChecked(bool checked) {
    // MqttLink passes this on without reopening a connection that is otherwise unchanged.
    Change([checked](NetworkSettings& v) { v.mqtt.allowCommands = checked; });
}

} // namespace maischtakt
