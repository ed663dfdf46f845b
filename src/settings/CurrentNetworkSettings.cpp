/*
 * Holds the web and MQTT settings in effect and keeps file, credential store and subscribers in
 * step with them. StartUp must come first: it reads the file, fills in secrets and marks the
 * object started, after which Subscribe answers at once. Change is the path for later edits, and
 * MakeNewAccessKey goes through it too. On both paths TakeStoredSecrets fills empty secrets before
 * KeepSecrets compares them with the cached copies and writes what differs. Failures of file or
 * store end up as messages, while the values stay in effect.
 */
#include "settings/CurrentNetworkSettings.h"

#include <utility>

#include "platform/MessageLog.h"
#include "settings/AccessKey.h"
#include "settings/CredentialStore.h"
#include "settings/SafeCopyRecovery.h"
#include "settings/TopicPrefix.h"

namespace maischtakt {

CurrentNetworkSettings::CurrentNetworkSettings(const InstallDir& installDir, CredentialStore& secrets,
                                               MessageLog& messages, Dialogs& dialogs)
    : secrets_(secrets), messages_(messages), dialogs_(dialogs), file_(installDir, secrets) {}

void CurrentNetworkSettings::StartUp(std::string_view kettleName) {
    NetworkSettings defaults;
    defaults.mqtt.topicPrefix = TopicPrefix::ForKettle(kettleName);
    file_.SetDefaults(defaults);
    // Declined, the damaged file stays as it is and the defaults hold; the
    // brew does not end over the network settings.
    static_cast<void>(SafeCopyRecovery(file_, dialogs_).Run());
    const NetworkSettingsFile::Reading& reading = file_.LastReading();
    for (const std::string& message : reading.messages) {
        messages_.Append(message);
    }
    values_ = reading.values;
    // A password typed into the file is not empty, so it is not replaced by the stored one here;
    // KeepSecrets then carries it into the store. That has to happen before Save writes the file
    // without it.
    TakeStoredSecrets(values_);
    KeepSecrets(values_);
    if (file_.HoldsSecrets()) {
        // Written again, the file holds their keys alone.
        Save();
    }
    started_ = true;
    TellSubscribers();
}

void CurrentNetworkSettings::Subscribe(Subscriber subscriber) {
    subscribers_.push_back(std::move(subscriber));
    if (started_) {
        subscribers_.back()(values_);
    }
}

void CurrentNetworkSettings::Change(NetworkSettings changed) {
    // Filled in before the comparison: a page that hands over an empty password on first switching
    // MQTT on gets the stored one, and the result is what counts as changed or not.
    TakeStoredSecrets(changed);
    if (changed == values_) {
        return;
    }
    KeepSecrets(changed);
    values_ = std::move(changed);
    Save();
    TellSubscribers();
}

void CurrentNetworkSettings::MakeNewAccessKey() {
    Result<std::string> key = AccessKey::Generate();
    if (!key) {
        messages_.Append("Kein neuer Zugangsschl\u00FCssel: " + key.Error());
        return;
    }
    NetworkSettings changed = values_;
    changed.web.accessKey = std::move(*key);
    Change(std::move(changed));
}

void CurrentNetworkSettings::TakeStoredSecrets(NetworkSettings& values) {
    if (values.web.enabled && values.web.accessKey.empty()) {
        TakeOrMakeAccessKey(values);
    }
    // The store fills an empty password in once. After that an empty one is the brewer's own
    // choice and stays empty.
    if (values.mqtt.enabled && values.mqtt.password.empty() && !passwordTaken_) {
        TakeStoredPassword(values);
    }
}

void CurrentNetworkSettings::TakeOrMakeAccessKey(NetworkSettings& values) {
    if (!accessKeyTaken_) {
        // Set before the read, so a store that fails is not asked again; a later call with an
        // empty key goes straight to generating one.
        accessKeyTaken_ = true;
        const Result<std::string> stored = secrets_.ReadSecret(NetworkSettingsFile::kAccessKeySecret);
        if (stored && AccessKey::IsWellFormed(*stored)) {
            storedAccessKey_ = *stored;
            values.web.accessKey = *stored;
            return;
        }
    }
    Result<std::string> made = AccessKey::Generate();
    if (!made) {
        // Without a key the view would be open to anyone on the network.
        values.web.enabled = false;
        messages_.Append("Web-Ansicht bleibt aus, kein Zugangsschl\u00FCssel: " + made.Error());
        return;
    }
    values.web.accessKey = std::move(*made);
}

void CurrentNetworkSettings::TakeStoredPassword(NetworkSettings& values) {
    passwordTaken_ = true;
    const Result<std::string> stored = secrets_.ReadSecret(NetworkSettingsFile::kPasswordSecret);
    if (stored) {
        storedPassword_ = *stored;
        values.mqtt.password = *stored;
    }
}

void CurrentNetworkSettings::KeepSecrets(const NetworkSettings& values) {
    if (!values.web.accessKey.empty() && values.web.accessKey != storedAccessKey_) {
        accessKeyTaken_ = true;
        // Remembered even if the write below fails, so the same key is not tried again and its
        // message is not repeated at the next change.
        storedAccessKey_ = values.web.accessKey;
        if (!secrets_.WriteSecret(NetworkSettingsFile::kAccessKeySecret, values.web.accessKey)) {
            messages_.Append("Der Zugangsschl\u00FCssel der Web-Ansicht gilt nur bis zum Programmende: "
                             "der Passwortspeicher nimmt ihn nicht an.");
        }
    }
    // Before the store was asked, an empty password is one not yet known.
    const bool passwordKnown = passwordTaken_ || !values.mqtt.password.empty();
    // Clearing a password taken earlier, "abc" to "", counts as a change and stores the empty
    // string. After a failed read both sides are empty and nothing is written.
    if (passwordKnown && values.mqtt.password != storedPassword_) {
        passwordTaken_ = true;
        storedPassword_ = values.mqtt.password;
        if (!secrets_.WriteSecret(NetworkSettingsFile::kPasswordSecret, values.mqtt.password)) {
            messages_.Append(
                "Das MQTT-Passwort gilt nur bis zum Programmende: der Passwortspeicher nimmt es nicht an.");
        }
    }
}

void CurrentNetworkSettings::Save() {
    if (const Result<void> written = file_.Write(values_); !written) {
        messages_.Append("Netzwerk-Einstellungen konnten nicht gespeichert werden: " + file_.File().string() + " (" +
                         written.Error() + ")");
    }
}

void CurrentNetworkSettings::TellSubscribers() const {
    for (const Subscriber& subscriber : subscribers_) {
        subscriber(values_);
    }
}

} // namespace maischtakt
