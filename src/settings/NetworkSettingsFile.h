#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"
#include "settings/NetworkSettings.h"
#include "settings/RecoverableSettingsFile.h"

namespace maischtakt {

class CredentialStore;
class InstallDir;

// Setup/Netzwerk.txt: the web view and MQTT settings, one "key;value" line
// each, Windows-1252, CR LF after every line. A line's meaning comes from its
// key. The MQTT password and the access key are never written: their lines
// hold the key alone, and a value found there (typed in by hand) goes into
// the credential store as it is read, before start-up cuts it out of the
// file.
class NetworkSettingsFile : public RecoverableSettingsFile {
public:
    // The names under which the credential store keeps the two secrets.
    static constexpr std::string_view kPasswordSecret = "MQTT-Passwort";
    static constexpr std::string_view kAccessKeySecret = "Web-Zugangsschluessel";

    // What the last Read() found.
    struct Reading {
        // A line missing or bad gives the default; a secret is set only where
        // the file held it in the clear.
        NetworkSettings values;
        // One line for the message log per bad line, never with a secret.
        std::vector<std::string> messages;
        // The file is there but cannot be read, or holds no byte: what a
        // torn write or a full disk leaves.
        bool damaged = false;
    };

    // Both must outlive this object; the paths follow installDir when it moves.
    NetworkSettingsFile(const InstallDir& installDir, CredentialStore& secrets);

    // What a missing file or a bad line gives; the initial NetworkSettings
    // until set.
    void SetDefaults(NetworkSettings defaults);
    const Reading& LastReading() const { return reading_; }
    // Writes the settings through a temporary renamed over the file.
    Result<void> Write(const NetworkSettings& values) const;
    // The bytes Write writes.
    static std::string Bytes(const NetworkSettings& values);

    std::filesystem::path File() const override;     // Setup/Netzwerk.txt
    std::filesystem::path SafeCopy() const override; // Setup/Netzwerk-Save.txt
    // A missing file is no damage: the settings are the defaults.
    void Read() override;
    bool ReadFailed() const override;
    // Whether the file holds a secret in the clear: one that start-up could
    // not cut out, as no safe copy could be written.
    bool HoldsSecrets() const;
    std::string WithoutSecrets(std::string_view bytes) const override;
    std::string CorruptQuestion() const override;

private:
    void ReadLine(int number, const std::string& line);
    void KeepSecretFound(std::string_view name, const std::string& secret);

    const InstallDir& installDir_;
    CredentialStore& secrets_;
    NetworkSettings defaults_;
    Reading reading_;
};

} // namespace maischtakt
