/*
 * Tests the MQTT connection on a virtual clock, with a fake port and a fake host lookup in place
 * of the network. Open starts an attempt, a test then plays the broker by accepting or dropping
 * it, and RunFor lets the waiting and retry times pass. A host name has to be answered by the
 * lookup before the port sees an attempt. Results are read from the attempts and messages the port
 * recorded and from the log lines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/FakeHostLookup.h"
#include "platform/FakeMqttPort.h"
#include "platform/Scheduler.h"
#include "platform/VirtualClock.h"
#include "remote/BrokerConnection.h"
#include "window/MessageLines.h"

namespace maischtakt {
namespace {

class BrokerConnectionTest : public ::testing::Test {
protected:
    BrokerConnectionTest() { options_.willTopic = "maischtakt/kessel/status"; }

    void Open() { connection_.Open(options_); }
    void RunFor(std::uint64_t ms) { scheduler_.RunFor(clock_, ms); }
    std::size_t Attempts() const { return port_.attempts.size(); }

    // Filled by position, so the order has to match the fields of MqttConnectOptions.
    MqttConnectOptions options_{"127.0.0.1", 1883, "maischtakt-test", "", "", "", "offline", 30};
    VirtualClock clock_;
    Scheduler scheduler_{clock_};
    FakeMqttPort port_;
    FakeHostLookup lookup_;
    MessageLines log_;
    // Declared last because it is built from members above and is then destroyed before them.
    BrokerConnection connection_{port_, lookup_, scheduler_, log_};
};

TEST_F(BrokerConnectionTest, RetriesWithADelayThatDoublesFromOneSecondUpToSixty) {
    port_.connectFailure = "Verbindung abgelehnt.";
    std::vector<std::uint64_t> attemptTimes;
    Open();
    attemptTimes.push_back(clock_.ElapsedMs());
    // The expected gaps add up to 363 s (63 s of doubling, then five times 60 s), so 400 s are
    // enough to see them.
    for (std::uint64_t second = 0; second < 400; ++second) {
        const std::size_t before = Attempts();
        RunFor(1000);
        if (Attempts() > before) {
            attemptTimes.push_back(clock_.ElapsedMs());
        }
    }
    std::vector<std::uint64_t> gaps;
    for (std::size_t i = 1; i < attemptTimes.size(); ++i) {
        gaps.push_back((attemptTimes[i] - attemptTimes[i - 1]) / 1000);
    }
    const std::vector<std::uint64_t> expected{1, 2, 4, 8, 16, 32, 60, 60, 60, 60, 60};
    ASSERT_GE(gaps.size(), expected.size());
    gaps.resize(expected.size());
    EXPECT_EQ(gaps, expected);
    EXPECT_EQ(log_.Lines().size(), 1u) << "one line for the whole streak of failures";
    EXPECT_EQ(log_.Lines().front(), "MQTT: keine Verbindung zu 127.0.0.1:1883 (Verbindung abgelehnt.)");
}

TEST_F(BrokerConnectionTest, AConnectionHeldStartsTheDelayAgainAtOneSecond) {
    port_.connectFailure = "Verbindung abgelehnt.";
    Open();
    // Retries at 1, 3 and 7 s make four attempts with the first. The next delay is 8 s, and that
    // attempt is left open for Accept.
    RunFor(1000 + 2000 + 4000);
    ASSERT_EQ(Attempts(), 4u);
    port_.connectFailure.clear();
    RunFor(8000);
    port_.Accept();
    EXPECT_EQ(port_.LastOn("maischtakt/kessel/status"), "online");
    EXPECT_TRUE(port_.published.back().retain);
    port_.Drop(MqttDrop::Kind::Lost);
    // Without the reset the next delay would be 16 s; here the retry comes exactly 1 s after the
    // drop.
    RunFor(999);
    EXPECT_EQ(Attempts(), 5u);
    RunFor(1);
    EXPECT_EQ(Attempts(), 6u);
}

TEST_F(BrokerConnectionTest, ARefusedLoginGivesOneLineAndRetriesOnlyEveryMinute) {
    Open();
    for (int i = 0; i < 3; ++i) {
        port_.Drop(MqttDrop::Kind::LoginRefused, "Benutzername oder Passwort falsch.");
        // One millisecond short of the minute there is still no new attempt; the last one brings
        // it.
        RunFor(59'999);
        EXPECT_EQ(Attempts(), static_cast<std::size_t>(i + 1));
        RunFor(1);
    }
    EXPECT_EQ(Attempts(), 4u);
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines().front(), "MQTT: 127.0.0.1:1883 lehnt die Anmeldung ab (Benutzername oder Passwort falsch.), "
                                    "neuer Versuch alle 60 s");
}

TEST_F(BrokerConnectionTest, ABrokerThatNeverAnswersIsDroppedAndTriedAgain) {
    Open();
    // The port reports no failure, so the attempt stays open until the answer wait ends it.
    RunFor(BrokerConnection::kAnswerWaitMs - 1);
    EXPECT_EQ(port_.aborts, 0u);
    RunFor(1);
    EXPECT_EQ(port_.aborts, 1u);
    RunFor(ReconnectDelay::kFirstMs);
    EXPECT_EQ(Attempts(), 2u);
    EXPECT_FALSE(connection_.IsConnected());
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines().front(), "MQTT: keine Verbindung zu 127.0.0.1:1883 (Der Broker antwortet nicht.)");
}

TEST_F(BrokerConnectionTest, ALostConnectionIsReportedOnceEachTime) {
    Open();
    port_.Accept();
    port_.Drop(MqttDrop::Kind::Lost);
    RunFor(1000);
    // This drop hits the retry, which was never accepted, so it adds no line; the delay grows to 2
    // s.
    port_.Drop(MqttDrop::Kind::Lost);
    RunFor(2000);
    port_.Accept();
    port_.Drop(MqttDrop::Kind::Lost);
    const std::vector<std::string> expected{
        "MQTT: verbunden mit 127.0.0.1:1883",
        "MQTT: Verbindung zu 127.0.0.1:1883 getrennt (Verbindung vom Broker getrennt.)",
        "MQTT: verbunden mit 127.0.0.1:1883",
        "MQTT: Verbindung zu 127.0.0.1:1883 getrennt (Verbindung vom Broker getrennt.)",
    };
    EXPECT_EQ(std::vector<std::string>(log_.Lines().begin(), log_.Lines().end()), expected);
}

TEST_F(BrokerConnectionTest, TheBrokersNameIsLookedUpWithoutWaitingForTheAnswer) {
    options_.host = "brauhaus.local";
    lookup_.answerLater = true;
    Open();
    EXPECT_EQ(lookup_.asked, (std::vector<std::string>{"brauhaus.local"}));
    EXPECT_TRUE(port_.attempts.empty()) << "no connection before the address is known";
    lookup_.Answer("192.168.178.20");
    ASSERT_EQ(Attempts(), 1u);
    EXPECT_EQ(port_.attempts[0].host, "192.168.178.20");
    port_.Accept();
    // The log keeps the name from the options, though the port connected to the address.
    EXPECT_EQ(log_.Lines().back(), "MQTT: verbunden mit brauhaus.local:1883");
}

TEST_F(BrokerConnectionTest, ANameNotFoundOrNeverAnsweredIsAFailedAttempt) {
    options_.host = "brauhaus.local";
    lookup_.answerLater = true;
    Open();
    // An empty answer means the name was not found.
    lookup_.Answer("");
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines().front(), "MQTT: keine Verbindung zu brauhaus.local:1883 (Adresse unbekannt.)");
    RunFor(ReconnectDelay::kFirstMs);
    ASSERT_EQ(lookup_.asked.size(), 2u);
    // A resolver that hangs is given up with the answer wait; its late
    // answer is forgotten.
    RunFor(BrokerConnection::kAnswerWaitMs);
    lookup_.Answer("192.168.178.20");
    EXPECT_TRUE(port_.attempts.empty());
    // The second failure in a row doubles the delay, so the third question takes two first delays.
    RunFor(2 * ReconnectDelay::kFirstMs);
    EXPECT_EQ(lookup_.asked.size(), 3u);
}

TEST_F(BrokerConnectionTest, ACloseSaysOfflineAndEndsTheRetries) {
    Open();
    port_.Accept();
    connection_.Close();
    EXPECT_EQ(port_.LastOn("maischtakt/kessel/status"), "offline");
    EXPECT_TRUE(port_.published.back().retain);
    EXPECT_EQ(port_.disconnects, 1u);
    // Twice the longest retry delay, so a retry left behind would show.
    RunFor(120'000);
    EXPECT_EQ(Attempts(), 1u);
}

TEST_F(BrokerConnectionTest, ACloseWhileTryingDropsTheAttemptAndTriesNoMore) {
    port_.connectFailure = "Verbindung abgelehnt.";
    Open();
    connection_.Close();
    // The failed first attempt had a retry waiting after 1 s, which Close must cancel.
    RunFor(120'000);
    EXPECT_EQ(Attempts(), 1u);
}

} // namespace
} // namespace maischtakt
