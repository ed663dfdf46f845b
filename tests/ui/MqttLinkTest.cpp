/*
 * Runs the brewing program against an MQTT port in memory and checks what it publishes, which
 * commands it obeys and when it connects. Changes to the network settings drive the link:
 * switching on loads the client and starts an attempt, and the fixture then lets the port accept
 * it. From there readings, brew steps and delivered commands go in, while published topics, the
 * message log and the brew state show the result. Virtual time has to be moved for whatever the
 * link sends or limits by the clock.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "platform/FakeMqttClientSource.h"
#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

// The prefix derived from the default kettle name, Kessel 1.
const std::string kPrefix = "maischtakt/kessel-1/";

// The program with its MQTT link on an MQTT port in memory.
class MqttLinkTest : public BrewFixture {
protected:
    MqttLinkTest() {
        ScriptTheTemperature();
        SetRests({MakeRest("Einmaischen", 20, 0, "Zeitrast", "Ja", "Malz einfüllen!"),
                  MakeRest("Maltoserast", 63, 40, "Heizrast")});
        // Only hands over the source of clients. MQTT is still off, so nothing is loaded or
        // connected until a test calls SwitchOn.
        form.Mqtt().Attach(clients);
    }

    // Starts from the current values, so the other fields stay as they are. It also serves to
    // change allowCommands alone while MQTT is already on.
    void SwitchOn(bool allowCommands) {
        NetworkSettings changed = form.Network().Values();
        changed.mqtt.enabled = true;
        changed.mqtt.host = "127.0.0.1";
        changed.mqtt.allowCommands = allowCommands;
        form.Network().Change(changed);
        // The change above leads to a connection attempt; this plays the broker that accepts it.
        port.Accept();
    }
    void SwitchOff() {
        NetworkSettings changed = form.Network().Values();
        changed.mqtt.enabled = false;
        form.Network().Change(changed);
    }
    // A reading as the device link takes it in, shown on the send tick.
    void Reading(double celsius) {
        form.KettleThermometer().TakeReading(static_cast<long double>(celsius));
        form.ShowActualTemperature();
    }
    std::string On(const std::string& topic) const { return port.LastOn(kPrefix + topic); }
    void Command(const std::string& payload) { port.Deliver(kPrefix + "befehl", payload); }
    std::size_t LinesWith(const std::string& part) {
        const auto& lines = form.Window().messageLog.Lines();
        // count_if returns a signed number, and the cast lets the tests compare it with unsigned
        // literals.
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    // Into the brewer call of the first rest.
    void BrewToTheCall() {
        // The first rest is set to 20 degrees with no duration, so a kettle already at 20.0 meets
        // it and its call comes within the second that follows.
        Reading(20.0);
        Start();
        RunSeconds(1);
        ASSERT_EQ(On("brauerruf"), "Malz einfüllen!");
    }

    FakeMqttClientSource clients;
    // Refers into clients, which therefore has to be declared first.
    FakeMqttPort& port = clients.port;
};

TEST_F(MqttLinkTest, AConnectionGetsTheWholeBrewRetainedWithItsDiscovery) {
    Reading(20.0);
    SwitchOn(false);
    ASSERT_EQ(port.attempts.size(), 1u);
    // The will is left with the broker, which publishes it if the connection breaks, so a crash
    // also shows as offline on the topic that otherwise says online.
    EXPECT_EQ(port.attempts[0].willTopic, kPrefix + "status");
    EXPECT_EQ(port.attempts[0].willPayload, "offline");
    EXPECT_EQ(port.subscribed, (std::vector<std::string>{kPrefix + "befehl"}));
    EXPECT_EQ(On("status"), "online");
    EXPECT_EQ(On("temperatur/ist"), "20.0");
    // Without a running rest, numbers are sent as None, while the text of the brewer call is sent
    // empty.
    EXPECT_EQ(On("temperatur/soll"), "None");
    EXPECT_EQ(On("prozess"), "Gestoppt");
    EXPECT_EQ(On("ausgang/heizung"), "OFF");
    EXPECT_EQ(On("rast/nummer"), "None");
    EXPECT_EQ(On("brauerruf"), "");
    EXPECT_FALSE(port.LastOn("homeassistant/sensor/maischtakt_kessel-1/temperatur_ist/config").empty());
    // Retained messages stay with the broker, so someone who subscribes later gets the whole state
    // at once instead of waiting for the next change.
    EXPECT_TRUE(std::all_of(port.published.begin(), port.published.end(),
                            [](const FakeMqttPort::Published& message) { return message.retain; }));

    Start();
    RunSeconds(1);
    const BrewSnapshot& now = form.RemoteView().Current();
    ASSERT_TRUE(now.currentRest);
    EXPECT_EQ(On("rast/nummer"), std::to_string(now.currentRest->number));
    EXPECT_EQ(On("rast/name"), now.currentRest->name);
    // The set temperature is a whole number in the snapshot but is published with one decimal, so
    // 20 goes out as 20.0.
    EXPECT_EQ(On("temperatur/soll"), std::to_string(*now.setTemperature) + ".0");
    EXPECT_EQ(On("prozess"), "Läuft");
    const nlohmann::json state = nlohmann::json::parse(On("zustand"));
    EXPECT_EQ(state.at("prozess"), "Läuft");
    EXPECT_EQ(state.at("rast").at("name"), now.currentRest->name);
    EXPECT_EQ(state.at("brauerruf"), "Malz einfüllen!");
    EXPECT_EQ(state.at("kessel"), "Kessel 1");
}

TEST_F(MqttLinkTest, TheTemperatureGoesOutOnMovesOfATenthAtMostOnceASecond) {
    SwitchOn(false);
    Reading(50.0);
    RunSeconds(1);
    // Counts messages instead of looking at the last payload, because a needless repeat would
    // carry the same text and go unnoticed.
    const auto count = [&] {
        return std::count_if(port.published.begin(), port.published.end(),
                             [](const FakeMqttPort::Published& m) { return m.topic == kPrefix + "temperatur/ist"; });
    };
    const auto before = count();
    // 0.04 away from the 50.0 last sent, less than the tenth that counts as a move.
    Reading(50.04);
    RunSeconds(1);
    EXPECT_EQ(count(), before) << "a jitter by hundredths is not sent";
    // The 0.3 is sent at once, as the last message is over a second old. The 50.6 follows in the
    // same instant and has to wait.
    Reading(50.3);
    Reading(50.6);
    EXPECT_EQ(On("temperatur/ist"), "50.3");
    // Held back by the second, then sent with nothing else changing.
    RunSeconds(1);
    EXPECT_EQ(On("temperatur/ist"), "50.6");
}

TEST_F(MqttLinkTest, AnOkAnswersTheBrewerCallOnlyWhenCommandsAreAllowed) {
    SwitchOn(false);
    BrewToTheCall();
    Command("OK");
    EXPECT_TRUE(Brew().BrewerCallPending);
    // The refused command is not silent: one line in the message log says that commands are off.
    EXPECT_EQ(LinesWith("ist aus"), 1u);
    EXPECT_EQ(On("brauerruf"), "Malz einfüllen!");

    // Changes only the permission. The button for OK is now announced, and the call that is still
    // pending can be answered.
    SwitchOn(true);
    EXPECT_FALSE(port.LastOn("homeassistant/button/maischtakt_kessel-1/ok/config").empty());
    Command("OK");
    EXPECT_FALSE(Brew().BrewerCallPending);
    EXPECT_EQ(On("brauerruf"), "");
    Command("Pause");
    EXPECT_EQ(On("prozess"), "Pausiert");
}

TEST_F(MqttLinkTest, AnythingElseAFloodAndAHugeMessageCostOneLineEach) {
    SwitchOn(true);
    BrewToTheCall();
    Command("Stop");
    // JSON, a line break and a control character are still just one unknown command and cost one
    // line like any other.
    Command("{\"befehl\":\"Heizung an\"}\n\x01");
    EXPECT_EQ(LinesWith("unbekannter Befehl"), 2u);
    EXPECT_EQ(On("prozess"), "Läuft");
    RunSeconds(10);
    // 1024 times 1024 is the 1048576 that the log line names.
    port.DeliverOversized(kPrefix + "befehl", 1024 * 1024);
    EXPECT_EQ(LinesWith("1048576 Bytes abgewiesen"), 1u);

    RunSeconds(10);
    // Appended is a running total, so the difference is what the flood added, even if the log no
    // longer held older lines.
    const std::size_t lines = form.Window().messageLog.Appended();
    // No virtual time passes inside the loop, so all 10,000 commands arrive at the same moment.
    for (int i = 0; i < 10'000; ++i) {
        Command("Start");
    }
    EXPECT_LE(form.Window().messageLog.Appended() - lines, 6u) << "five looked at, one line for the flood";
    EXPECT_EQ(LinesWith("zu viele Befehle"), 1u);
    EXPECT_TRUE(Brew().BrewerCallPending) << "nothing but OK answers the call";
}

TEST_F(MqttLinkTest, TheProgramsEndSaysOffline) {
    SwitchOn(false);
    form.ShutDown();
    // A regular disconnect makes the broker drop the will, so the program has to publish offline
    // itself before it goes.
    EXPECT_EQ(On("status"), "offline");
    EXPECT_EQ(port.disconnects, 1u);
    // Long enough for a retry to show; the attempts must stay at one after the end.
    RunMinutes(5);
    EXPECT_EQ(port.attempts.size(), 1u);
}

TEST_F(MqttLinkTest, SwitchingMqttOffClosesAndANewBrokerIsConnectedAnew) {
    SwitchOn(false);
    NetworkSettings changed = form.Network().Values();
    // Changed by hand, because SwitchOn would set the host back to 127.0.0.1.
    changed.mqtt.host = "127.0.0.2";
    form.Network().Change(changed);
    ASSERT_EQ(port.attempts.size(), 2u);
    EXPECT_EQ(port.attempts[1].host, "127.0.0.2");
    port.Accept();
    changed.mqtt.enabled = false;
    form.Network().Change(changed);
    EXPECT_EQ(On("status"), "offline");
    EXPECT_EQ(port.disconnects, 1u);
    RunMinutes(5);
    EXPECT_EQ(port.attempts.size(), 2u);
}

TEST_F(MqttLinkTest, TheClientIsLoadedOnlyOnceMqttIsSwitchedOn) {
    RunSeconds(1);
    EXPECT_EQ(clients.loads, 0u);
    SwitchOn(false);
    EXPECT_EQ(clients.loads, 1u);
    EXPECT_EQ(On("status"), "online");
    // Off and on again makes a second connection attempt but reuses the client from the first
    // load.
    SwitchOff();
    SwitchOn(false);
    EXPECT_EQ(clients.loads, 1u) << "the loaded client is kept";
    EXPECT_EQ(port.attempts.size(), 2u);
}

TEST_F(MqttLinkTest, WithoutItsLibraryMqttIsToldOncePerSwitchingOnAndTheBrewGoesOn) {
    const std::string missing = "MQTT ist nicht verfügbar: die Bibliothek maischtakt-mqtt.so ist nicht installiert.";
    // The reason the source gives for failing; the link puts its own words in front of it to make
    // the full line above.
    clients.missing = "die Bibliothek maischtakt-mqtt.so ist nicht installiert.";
    SwitchOn(true);
    EXPECT_EQ(LinesWith(missing), 1u);
    NetworkSettings changed = form.Network().Values();
    changed.mqtt.host = "127.0.0.2";
    form.Network().Change(changed);
    EXPECT_EQ(LinesWith(missing), 1u) << "another field of MQTT changed, not told again";
    Reading(20.0);
    Start();
    RunSeconds(2);
    EXPECT_TRUE(Brew().BrewerCallPending) << "the brew went on";
    EXPECT_TRUE(port.attempts.empty());

    SwitchOff();
    SwitchOn(true);
    EXPECT_EQ(LinesWith(missing), 2u);
    // Installed meanwhile: the next switching on finds it.
    clients.missing.clear();
    SwitchOff();
    SwitchOn(true);
    EXPECT_EQ(port.attempts.size(), 1u);
    // The call came up while there was no connection, and the new connection still receives it
    // because it is sent the current state.
    EXPECT_EQ(On("brauerruf"), "Malz einfüllen!");
    EXPECT_EQ(LinesWith(missing), 2u);
}

} // namespace
} // namespace maischtakt::test
