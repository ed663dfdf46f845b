#pragma once

#include <string>
#include <vector>

#include "settings/NetworkSettings.h"

namespace maischtakt {

class CurrentNetworkSettings;
class Dialogs;
class LocalAddresses;

// The settings page "Netzwerk": the web view with its link and access key,
// and the MQTT client. Each change takes effect at once: a text when the
// brewer leaves its field, a check box or a list entry when chosen.
class NetworkPage {
public:
    static constexpr const char* kAllAddresses = "alle Adressen";

    // Both must outlive this object.
    NetworkPage(CurrentNetworkSettings& settings, Dialogs& dialogs);

    const NetworkSettings& Values() const;
    // "alle Adressen", then the machine's addresses; an address the settings
    // name that the machine has not (any more) stays among them, so the list
    // shows what is set.
    std::vector<std::string> ListenChoices(const LocalAddresses& addresses) const;
    // The entry of ListenChoices that is set.
    int ListenChoice(const LocalAddresses& addresses) const;
    // http://<address>:<port>/?key=<key>, on the address listened on, or on
    // the first of the machine's when it listens on all; empty while there
    // is no key.
    std::string Link(const LocalAddresses& addresses) const;

    void WebViewChecked(bool checked);
    // Fields left: a port that is no whole number from 1 to 65535 keeps the
    // port it had, with a message.
    void WebPortLeft(const std::string& text);
    void WebControlChecked(bool checked);
    // The entry chosen from ListenChoices.
    void ListenAddressChosen(const std::string& entry);
    // "Neuer Schlüssel", while the web view is on: before, the first key
    // comes with switching it on.
    bool NewKeyAllowed() const;
    void NewKeyClicked();

    void MqttChecked(bool checked);
    void BrokerLeft(const std::string& text);
    void BrokerPortLeft(const std::string& text);
    void UserLeft(const std::string& text);
    void PasswordLeft(const std::string& text);
    // A prefix that cannot be used keeps the one it had, with a message.
    void TopicPrefixLeft(const std::string& text);
    void DiscoveryChecked(bool checked);
    void MqttCommandsChecked(bool checked);

private:
    template <typename Edit>
    void Change(Edit edit);
    int ValidPort(const std::string& text, int current) const;

    CurrentNetworkSettings& settings_;
    Dialogs& dialogs_;
};

} // namespace maischtakt
