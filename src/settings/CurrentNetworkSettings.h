#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/NetworkSettings.h"
#include "settings/NetworkSettingsFile.h"

namespace maischtakt {

class CredentialStore;
class Dialogs;
class InstallDir;
class MessageLog;

// The network settings in effect (web view and MQTT), read from
// Setup/Netzwerk.txt at start-up and changed by the page "Netzwerk"; tells
// whoever subscribed whenever they change. The MQTT password and the access
// key live in the credential store; it is reached only once the web view or
// MQTT is switched on.
class CurrentNetworkSettings {
public:
    using Subscriber = std::function<void(const NetworkSettings&)>;

    // All four must outlive this object.
    CurrentNetworkSettings(const InstallDir& installDir, CredentialStore& secrets, MessageLog& messages,
                           Dialogs& dialogs);
    CurrentNetworkSettings(const CurrentNetworkSettings&) = delete;
    CurrentNetworkSettings& operator=(const CurrentNetworkSettings&) = delete;

    // Once Setup.txt is read, whose kettle name gives the default topic
    // prefix: reads Setup/Netzwerk.txt with its safe copy
    // Setup/Netzwerk-Save.txt (a damaged file that the brewer does not want
    // restored gives the defaults), puts each bad line into the message log,
    // and tells every subscriber.
    void StartUp(std::string_view kettleName);
    const NetworkSettings& Values() const { return values_; }
    // The subscriber hears the values once start-up has read them (at once
    // when it has already), then after every change.
    void Subscribe(Subscriber subscriber);
    // The values the page shows: switching the web view on makes its access
    // key the first time. Anything new is kept (secrets in the credential
    // store), written to Setup/Netzwerk.txt and told to every subscriber.
    void Change(NetworkSettings changed);
    // "Neuer Schlüssel": a fresh access key, after which the old one opens
    // nothing.
    void MakeNewAccessKey();

private:
    // The secrets of what is switched on, from the store; a web view without
    // a key gets a new one.
    void TakeStoredSecrets(NetworkSettings& values);
    void TakeOrMakeAccessKey(NetworkSettings& values);
    void TakeStoredPassword(NetworkSettings& values);
    // Writes each secret of values the store does not hold yet: a new key,
    // a changed password, one typed into the file by hand.
    void KeepSecrets(const NetworkSettings& values);
    void Save();
    void TellSubscribers() const;

    CredentialStore& secrets_;
    MessageLog& messages_;
    Dialogs& dialogs_;
    NetworkSettingsFile file_;
    NetworkSettings values_;
    std::vector<Subscriber> subscribers_;
    bool started_ = false;
    // The store is asked for each secret once; what it holds is kept here,
    // so it is written only when a secret changes.
    bool accessKeyTaken_ = false;
    bool passwordTaken_ = false;
    std::string storedAccessKey_;
    std::string storedPassword_;
};

} // namespace maischtakt
