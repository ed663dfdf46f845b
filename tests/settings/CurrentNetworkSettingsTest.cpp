#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ScriptedDialogs.h"
#include "settings/AccessKey.h"
#include "settings/CurrentNetworkSettings.h"
#include "settings/InMemoryCredentialStore.h"
#include "settings/InstallDir.h"
#include "settings/NetworkSettingsFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "window/MessageLines.h"

namespace maischtakt {
namespace {

namespace fs = std::filesystem;

// Every line as the file writes it, the keys with "ü" and "ä" as single bytes.
constexpr std::string_view kDefaultBytes = "Web-Ansicht;0\r\n"
                                           "Web-Port;8080\r\n"
                                           "Bedienung \xFC"
                                           "ber Web erlauben;0\r\n"
                                           "Web-Adresse;\r\n"
                                           "Web-Zugangsschluessel;\r\n"
                                           "MQTT;0\r\n"
                                           "MQTT-Broker;\r\n"
                                           "MQTT-Port;1883\r\n"
                                           "MQTT-Benutzer;\r\n"
                                           "MQTT-Passwort;\r\n"
                                           "MQTT-Themenpr\xE4"
                                           "fix;maischtakt/sudhaus-nord/\r\n"
                                           "Home-Assistant-Erkennung;1\r\n"
                                           "Bedienung \xFC"
                                           "ber MQTT erlauben;0\r\n";

// Makes the Setup folder but does not start the settings, so that a test can first lay out files,
// stored secrets or dialog answers. The settings object comes last, since its initializer names
// the members above it.
class NetworkSettingsAtStart : public ::testing::Test {
protected:
    NetworkSettingsAtStart() { fs::create_directories(temp.Path() / "Setup"); }

    // A start of the program with a kettle named "Sudhaus Nord".
    CurrentNetworkSettings& Start() {
        current.StartUp("Sudhaus Nord");
        return current;
    }

    // Works on a copy, so nothing changes until the result is passed to Change. The parameter is a
    // plain function pointer, which takes only lambdas without captures.
    NetworkSettings Changed(void (*change)(NetworkSettings&)) const {
        NetworkSettings values = current.Values();
        change(values);
        return values;
    }

    TempDir temp;
    InstallDir installDir{temp.Path()};
    fs::path file = temp.Path() / "Setup" / "Netzwerk.txt";
    fs::path safeCopy = temp.Path() / "Setup" / "Netzwerk-Save.txt";
    InMemoryCredentialStore store;
    MessageLines messages;
    ScriptedDialogs dialogs;
    CurrentNetworkSettings current{installDir, store, messages, dialogs};
};

// A missing file counts as a first start and not as damage: no question, no message, and no file
// until something is changed. The topic prefix comes from the kettle's name, "Sudhaus Nord" giving
// "sudhaus-nord".
TEST_F(NetworkSettingsAtStart, AMissingFileGivesTheDefaultsWithoutAQuestionAndWritesNothing) {
    const NetworkSettings& values = Start().Values();
    EXPECT_FALSE(values.web.enabled);
    EXPECT_EQ(values.web.port, 8080);
    EXPECT_FALSE(values.web.allowControl);
    EXPECT_EQ(values.web.listenAddress, "");
    EXPECT_EQ(values.web.accessKey, "") << "made when the view is first switched on";
    EXPECT_FALSE(values.mqtt.enabled);
    EXPECT_EQ(values.mqtt.port, 1883);
    EXPECT_EQ(values.mqtt.topicPrefix, "maischtakt/sudhaus-nord/");
    EXPECT_TRUE(values.mqtt.discovery);
    EXPECT_FALSE(values.mqtt.allowCommands);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(messages.Lines().empty());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(NetworkSettingsAtStart, AChangeIsWrittenInWindows1252WithCrLfAndReadBackTheSame) {
    Start();
    current.Change(Changed([](NetworkSettings& v) { v.mqtt.discovery = false; }));
    std::string expected(kDefaultBytes);
    // The 11 is the length of "Erkennung;1". The rest of the file has to equal the defaults byte
    // for byte, so one change writes all the lines in their fixed order.
    expected.replace(expected.find("Erkennung;1"), 11, "Erkennung;0");
    EXPECT_EQ(ReadBytes(file), expected);

    NetworkSettings changed = current.Values();
    // The key is carried over as it is, still empty here; switching the view on makes one during
    // Change.
    changed.web = {true, 8443, true, "192.168.178.20", changed.web.accessKey};
    changed.mqtt = {true, "broker.fritz.box", 1884, "Brauer Süd", "Hopfen;Malz geheim", "haus/küche/", true, true};
    current.Change(changed);
    const std::string bytes = ReadBytes(file);
    // The literal is split behind \xFC because a hex escape takes in all hex digits that follow,
    // and the "d" of "Süd" would be read as one of them. The other byte strings here are split for
    // the same reason.
    EXPECT_NE(bytes.find("MQTT-Benutzer;\"Brauer S\xFC"
                         "d\"\r\n"),
              std::string::npos)
        << "quoted, as a blank ends a field";

    // Copied after the change, so it already holds the key and the password. The restarted
    // settings must get both from there, as the file does not carry them.
    InMemoryCredentialStore sameStore = store;
    MessageLines otherLog;
    CurrentNetworkSettings restarted{installDir, sameStore, otherLog, dialogs};
    restarted.StartUp("Sudhaus Nord");
    EXPECT_EQ(restarted.Values(), current.Values());
    EXPECT_EQ(restarted.Values().mqtt.password, "Hopfen;Malz geheim");
    EXPECT_TRUE(otherLog.Lines().empty());
}

TEST_F(NetworkSettingsAtStart, SecretsLiveInTheStoreAndNeverInTheFilesOrTheLog) {
    Start();
    NetworkSettings changed = current.Values();
    changed.web.enabled = true;
    changed.mqtt.enabled = true;
    changed.mqtt.password = "Hopfen-9073";
    current.Change(changed);
    // Change has filled in the key itself, so the test takes it from the values and not from what
    // it passed in.
    const std::string key = current.Values().web.accessKey;
    ASSERT_TRUE(AccessKey::IsWellFormed(key));
    EXPECT_EQ(store.ReadSecret(NetworkSettingsFile::kAccessKeySecret).Value(), key);
    EXPECT_EQ(store.ReadSecret(NetworkSettingsFile::kPasswordSecret).Value(), "Hopfen-9073");

    CurrentNetworkSettings restarted{installDir, store, messages, dialogs};
    restarted.StartUp("Sudhaus Nord");
    EXPECT_EQ(restarted.Values().web.accessKey, key) << "the same key after a restart";
    EXPECT_EQ(restarted.Values().mqtt.password, "Hopfen-9073");
    // Both files are searched, as a secret left in the safe copy would be as readable as one in
    // the main file.
    for (const fs::path& written : {file, safeCopy}) {
        const std::string bytes = ReadBytes(written);
        EXPECT_EQ(bytes.find(key), std::string::npos) << written;
        EXPECT_EQ(bytes.find("Hopfen"), std::string::npos) << written;
        // The line for the password stays in the file with an empty value; it is not left out.
        EXPECT_NE(bytes.find("\r\nMQTT-Passwort;\r\n"), std::string::npos) << written;
    }
    for (const std::string& line : messages.Lines()) {
        EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
}

TEST_F(NetworkSettingsAtStart, ASecretTypedIntoTheFileMovesIntoTheStoreAndOutOfBothFiles) {
    const std::string typedKey(32, 'a');
    std::string bytes(kDefaultBytes);
    // Both parts are switched on first, because with the two of them off the store is not reached
    // and the secrets would have nowhere to go.
    bytes.replace(bytes.find("Web-Ansicht;0"), 13, "Web-Ansicht;1");
    bytes.replace(bytes.find("MQTT;0"), 6, "MQTT;1");
    // 22 is the length of "Web-Zugangsschluessel;", so the key lands right behind the semicolon;
    // 14 does the same for the password line. The password is quoted since its blank would
    // otherwise end the field.
    bytes.insert(bytes.find("Web-Zugangsschluessel;") + 22, typedKey);
    bytes.insert(bytes.find("MQTT-Passwort;") + 14, "\"Malz 12\"");
    WriteBytes(file, bytes);
    Start();
    EXPECT_EQ(current.Values().web.accessKey, typedKey);
    EXPECT_EQ(current.Values().mqtt.password, "Malz 12");
    EXPECT_EQ(store.ReadSecret(NetworkSettingsFile::kPasswordSecret).Value(), "Malz 12");
    EXPECT_EQ(store.ReadSecret(NetworkSettingsFile::kAccessKeySecret).Value(), typedKey);
    for (const fs::path& written : {file, safeCopy}) {
        EXPECT_EQ(ReadBytes(written).find("Malz"), std::string::npos) << written;
        EXPECT_EQ(ReadBytes(written).find(typedKey), std::string::npos) << written;
    }
}

TEST_F(NetworkSettingsAtStart, EachBadLineGivesItsDefaultAndOneMessageLine) {
    WriteBytes(file, "Web-Ansicht;ja\r\n"
                     "Web-Port;80800\r\n"
                     "MQTT-Port;1884\r\n"
                     "Web-Adresse;../etc\r\n"
                     "MQTT-Themenpr\xE4"
                     "fix;haus/#\r\n"
                     "Web-Zugangsschluessel;kurz\r\n"
                     "\r\n"
                     "Kaffeemaschine;1\n"
                     "MQTT-Broker;\"mqtt.local\"");
    Start();
    const NetworkSettings& values = current.Values();
    EXPECT_FALSE(values.web.enabled);
    EXPECT_EQ(values.web.port, 8080);
    EXPECT_EQ(values.mqtt.port, 1884) << "a good line among bad ones";
    EXPECT_EQ(values.web.listenAddress, "");
    EXPECT_EQ(values.mqtt.topicPrefix, "maischtakt/sudhaus-nord/");
    EXPECT_EQ(values.web.accessKey, "");
    EXPECT_EQ(values.mqtt.host, "mqtt.local") << "a last line without its line end";
    const std::vector<std::string> expected = {
        "Netzwerk.txt, Zeile 1: Web-Ansicht ist ungültig, es gilt der Standardwert 0.",
        "Netzwerk.txt, Zeile 2: Web-Port ist ungültig, es gilt der Standardwert 8080.",
        "Netzwerk.txt, Zeile 4: Web-Adresse ist ungültig, es gilt der Standardwert.",
        "Netzwerk.txt, Zeile 5: MQTT-Themenpräfix ist ungültig, es gilt der Standardwert maischtakt/sudhaus-nord/.",
        "Netzwerk.txt, Zeile 8 ist unbekannt und wird übergangen.",
    };
    EXPECT_EQ(std::vector<std::string>(messages.Lines().begin(), messages.Lines().end()), expected)
        << "once each, though start-up reads the file twice; the key line is cut back in the safe copy";
    EXPECT_TRUE(dialogs.questions.empty()) << "bad lines are no damaged file";
}

TEST_F(NetworkSettingsAtStart, ADamagedFileIsRestoredFromTheSafeCopyOnYes) {
    Start();
    current.Change(Changed([](NetworkSettings& v) { v.mqtt.host = "brauhaus"; }));
    {
        // A second start over the good file. The safe copy it leaves is what the restore further
        // down relies on.
        CurrentNetworkSettings again{installDir, store, messages, dialogs};
        again.StartUp("Sudhaus Nord");
    }
    ASSERT_EQ(ReadBytes(safeCopy), ReadBytes(file)) << "a good start keeps the safe copy";
    WriteBytes(file, ""); // what a torn write leaves

    // One scripted answer for the one question expected. After it the host comes from the safe
    // copy, and the damaged file is written anew with the same bytes.
    dialogs.answers = {DialogAnswer::Yes};
    CurrentNetworkSettings restored{installDir, store, messages, dialogs};
    restored.StartUp("Sudhaus Nord");
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Netzwerk-Einstellungen korrupt, letzter sicherer Stand wieder herstellen?");
    EXPECT_EQ(restored.Values().mqtt.host, "brauhaus");
    EXPECT_EQ(ReadBytes(file), ReadBytes(safeCopy));
}

TEST_F(NetworkSettingsAtStart, ADamagedFileAnsweredNoGivesTheDefaultsAndTouchesNoFile) {
    // The safe copy holds a host that differs from the default, so an empty host afterwards shows
    // that it was not used. Both files keep their bytes, and the brewer can still choose the safe
    // copy at a later start.
    WriteBytes(safeCopy, "MQTT-Broker;brauhaus\r\n");
    WriteBytes(file, "");
    dialogs.answers = {DialogAnswer::No};
    Start();
    EXPECT_EQ(current.Values().mqtt.host, "");
    EXPECT_EQ(ReadBytes(file), "");
    EXPECT_EQ(ReadBytes(safeCopy), "MQTT-Broker;brauhaus\r\n");
}

TEST_F(NetworkSettingsAtStart, SubscribersHearTheValuesOnceAtStartThenOnEveryChange) {
    std::vector<NetworkSettings> early;
    // Subscribing before the start brings no call, because there are no values to tell yet. After
    // the start a new subscriber is called at once, from within Subscribe.
    current.Subscribe([&early](const NetworkSettings& values) { early.push_back(values); });
    EXPECT_TRUE(early.empty()) << "nothing read yet";
    Start();
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0].mqtt.topicPrefix, "maischtakt/sudhaus-nord/");

    std::vector<NetworkSettings> late;
    current.Subscribe([&late](const NetworkSettings& values) { late.push_back(values); });
    EXPECT_EQ(late.size(), 1u) << "told at once";

    // Passing in equal values is not a change and calls nobody.
    current.Change(current.Values());
    EXPECT_EQ(early.size(), 1u) << "nothing changed";
    current.Change(Changed([](NetworkSettings& v) { v.web.enabled = true; }));
    ASSERT_EQ(early.size(), 2u);
    EXPECT_TRUE(early[1].web.enabled);
    // The key is made before the subscribers are told, so no one hears of a view that is switched
    // on without one.
    EXPECT_TRUE(AccessKey::IsWellFormed(early[1].web.accessKey)) << "switched on, the view has its key";

    current.MakeNewAccessKey();
    // Three calls: one on subscribing, one for switching the view on, one for the new key. The
    // unchanged values in between added none.
    ASSERT_EQ(late.size(), 3u);
    EXPECT_NE(late[2].web.accessKey, early[1].web.accessKey);
    EXPECT_TRUE(AccessKey::IsWellFormed(late[2].web.accessKey));
    EXPECT_EQ(store.ReadSecret(NetworkSettingsFile::kAccessKeySecret).Value(), late[2].web.accessKey);
}

TEST_F(NetworkSettingsAtStart, TheStoreIsNotReachedWhileTheWebViewAndMqttAreOff) {
    // Stored before the start, like a password left by an earlier run.
    ASSERT_TRUE(store.WriteSecret(NetworkSettingsFile::kPasswordSecret, "gespeichert").Ok());
    Start();
    EXPECT_EQ(current.Values().mqtt.password, "") << "not asked for";
    // The values passed in hold an empty password, because it was never read. Writing that through
    // would wipe the stored one, so a change made while both parts are off has to leave the store
    // alone.
    current.Change(Changed([](NetworkSettings& v) { v.mqtt.user = "brauer"; }));
    EXPECT_EQ(store.ReadSecret(NetworkSettingsFile::kPasswordSecret).Value(), "gespeichert")
        << "an unknown password is not overwritten";
    // Switching MQTT on is the moment the store is read, and the stored password wins over the
    // empty one in the values passed in.
    current.Change(Changed([](NetworkSettings& v) { v.mqtt.enabled = true; }));
    EXPECT_EQ(current.Values().mqtt.password, "gespeichert");
}

TEST(AccessKey, Is128RandomBitsAs32LowerCaseHexDigits) {
    const std::string first = AccessKey::Generate().Value();
    const std::string second = AccessKey::Generate().Value();
    EXPECT_TRUE(AccessKey::IsWellFormed(first)) << first;
    EXPECT_EQ(first.size(), 32u);
    EXPECT_NE(first, second);
    // The list type is spelled out because the entries mix a literal with std::string, from which
    // it could not be deduced. The refused keys are empty, one digit short, one too long, in upper
    // case, and ending in a letter that is no hex digit.
    for (const std::string& bad : std::initializer_list<std::string>{
             "", std::string(31, 'a'), std::string(33, 'a'), std::string(32, 'A'), std::string(31, 'a') + "g"}) {
        EXPECT_FALSE(AccessKey::IsWellFormed(bad)) << bad;
    }
}

} // namespace
} // namespace maischtakt
