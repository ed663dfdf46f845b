/*
 * Runs the program's form on simulated time with a Tasmota device as heater switch or as
 * thermometer, while each HTTP request stays open until the test answers it. Settings and forced
 * buttons go in through the form; requests come out in http.open (still waiting) and http.sent
 * (sent so far), and messages through NewLines. An open request holds back the next one to the
 * device, so a test has to answer or fail it before it can expect another. NewLines gives only
 * what was written since its last call, which makes the order of those calls part of each check.
 */
#include <gtest/gtest.h>

#include "devices/HttpDeviceFixture.h"

namespace maischtakt::test {
namespace {

constexpr const char* kHeaterOn = "http://192.168.1.50/cm?cmnd=Power2%20On";
constexpr const char* kHeaterOff = "http://192.168.1.50/cm?cmnd=Power2%20Off";
constexpr const char* kSubject = "Tasmota 192.168.1.50 Heizung: ";

// The heater on relay 2 of the device at 192.168.1.50.
class TasmotaRelayTest : public HttpDeviceFixture {
protected:
    void SetUp() override {
        HttpDeviceFixture::SetUp();
        form.Settings().SetChecked(Setting::UseTasmotaHeater, true);
        form.Settings().SetValue(Setting::TasmotaHeaterAddress, "192.168.1.50");
        form.Settings().SetValue(Setting::TasmotaHeaterRelay, "Relais 2");
        // Drops lines left over from the set-up, because the tests compare the whole list of new
        // lines.
        NewLines();
    }
    // The heater comes on with the first send tick and the device switches.
    void SwitchOnAndConfirm() {
        ForceOn(ControlId::HeaterModeButton);
        RunSeconds(1);
        ASSERT_EQ(OpenUrls(), std::vector<std::string>{kHeaterOn});
        Answer(200, R"({"POWER2":"ON"})");
    }
};

// The expected seconds 1, 3, 8, 14 and 20 follow from the first send at 1: two seconds later is 3,
// seven seconds after the first is 8, and from there each step is six. The loop ends at 21, before
// the next repeat would fall due at 26.
TEST_F(TasmotaRelayTest, AHeaterThatStaysOnIsSwitchedAtOnceThenAfterTwoAndSevenSecondsThenEverySix) {
    ForceOn(ControlId::HeaterModeButton);
    std::vector<int> sentAt;
    for (int second = 1; second <= 21; ++second) {
        RunSeconds(1);
        if (!http.open.empty()) {
            EXPECT_EQ(OpenUrls(), std::vector<std::string>{kHeaterOn}) << "second " << second;
            sentAt.push_back(second);
            // Answered within the same second, so that no open request delays the next repeat and
            // shifts the measured times.
            Answer(200, R"({"POWER2":"ON"})");
        }
    }
    // The change shows on the first send tick, one second after start-up.
    EXPECT_EQ(sentAt, (std::vector<int>{1, 3, 8, 14, 20}));
    // An answer that confirms the sent state writes no message, not even at the repeats.
    EXPECT_EQ(NewLines(), std::vector<std::string>{});
}

TEST_F(TasmotaRelayTest, NoOutputInUseSendsNothing) {
    // Address and relay stay filled in from SetUp, so it is the check box alone that keeps the
    // requests back.
    form.Settings().SetChecked(Setting::UseTasmotaHeater, false);
    ForceOn(ControlId::HeaterModeButton);
    ForceOn(ControlId::StirrerModeButton);
    RunSeconds(20);
    EXPECT_TRUE(http.sent.empty());
}

TEST_F(TasmotaRelayTest, ACommandWaitsForTheOneOnItsWayAndOnlyTheNewestFollows) {
    ForceOn(ControlId::HeaterModeButton);
    RunSeconds(1);
    ASSERT_EQ(OpenUrls(), std::vector<std::string>{kHeaterOn});
    // While the device is silent the heater goes off and comes on again:
    // nothing more goes out, and the newest state waits.
    Release(ControlId::HeaterModeButton);
    // One second after each change lets a send tick see the new state; without it the changes
    // would collapse before the sending code had met them.
    RunSeconds(1);
    ForceOn(ControlId::HeaterModeButton);
    RunSeconds(1);
    Release(ControlId::HeaterModeButton);
    RunSeconds(1);
    EXPECT_EQ(http.sent.size(), 1u);
    // A failure frees the way just as an answer does. The waiting off goes out at once, with no
    // further tick, and the on in between is never sent, which leaves two requests in total.
    Fail("keine Antwort in der Wartezeit");
    EXPECT_EQ(OpenUrls(), std::vector<std::string>{kHeaterOff});
    Answer(200, R"({"POWER2":"OFF"})");
    EXPECT_TRUE(http.open.empty());
    EXPECT_EQ(http.sent.size(), 2u);
}

struct ReadBackCase {
    const char* what;
    // Holds either a reply with its HTTP status and body, or a Failed with the reason when no
    // reply came.
    Result<HttpReply> reply;
    std::string line; // after the subject
};

TEST_F(TasmotaRelayTest, AnAnswerThatIsNotTheSentStateIsToldOncePerChange) {
    // The same password body comes once with status 401 and once with 200, so the body alone must
    // be enough to produce that line. The order matters too: these two neighbours expect identical
    // text, and only the good answer between them makes the second a new change.
    const ReadBackCase cases[] = {
        {"relay stayed off", HttpReply{200, DeviceReplyFile("tasmota/power-off-single-relay.json")},
         "Relais 2 hat nicht geschaltet: meldet AUS statt EIN"},
        {"web password", HttpReply{401, DeviceReplyFile("tasmota/web-password-missing-401.json")},
         "Web-Passwort gesetzt, Schaltbefehl abgelehnt"},
        {"old firmware's web password", HttpReply{200, DeviceReplyFile("tasmota/web-password-missing-401.json")},
         "Web-Passwort gesetzt, Schaltbefehl abgelehnt"},
        {"no such relay", HttpReply{200, DeviceReplyFile("tasmota/power2-on-single-relay-device.json")},
         "Relais 2 gibt es am Gerät nicht"},
        {"unreachable", Failed{"Verbindung abgelehnt"}, "keine Antwort (Verbindung abgelehnt)"},
        {"server error", HttpReply{500, ""}, "unerwartete Antwort (HTTP 500)"},
    };
    // Forced on once for the whole table. The cases share one running program, and its repeats
    // supply the requests that the loop answers.
    ForceOn(ControlId::HeaterModeButton);
    for (const ReadBackCase& c : cases) {
        // The fault, then the same fault at the next two repeats: one line.
        for (int repeat = 0; repeat < 3; ++repeat) {
            ASSERT_TRUE(RunUntilRequest());
            // Goes to the port directly because a case may carry a Failed, which a status and a
            // body cannot express.
            http.Answer(0, c.reply);
        }
        EXPECT_EQ(NewLines(), std::vector<std::string>{kSubject + c.line}) << c.what;
        // A good answer ends the fault, writes the recovery line and sets the program back for the
        // next case.
        ASSERT_TRUE(RunUntilRequest());
        Answer(200, R"({"POWER2":"ON"})");
        EXPECT_EQ(NewLines(), std::vector<std::string>{std::string(kSubject) + "schaltet wieder"}) << c.what;
    }
}

// A device with one relay names its key POWER without a number. That must count as relay 1, or
// each correct answer would be reported as a fault.
TEST_F(TasmotaRelayTest, ASingleRelayDeviceAnswersWithoutTheIndex) {
    form.Settings().SetValue(Setting::TasmotaHeaterRelay, "Relais 1");
    ForceOn(ControlId::HeaterModeButton);
    RunSeconds(1);
    Answer(200, R"({"POWER":"ON"})");
    EXPECT_EQ(NewLines(), std::vector<std::string>{});
}

TEST_F(TasmotaRelayTest, ClosingSendsTheOffAfterTheCommandOnItsWayAndThenNothingMore) {
    ForceOn(ControlId::HeaterModeButton);
    RunSeconds(1);
    ASSERT_EQ(http.InFlight(), 1u);
    // Laid ready before closing, because FormCloseQuery asks its question during the call.
    dialogs.answers = {DialogAnswer::Yes};
    ASSERT_TRUE(form.FormCloseQuery());
    // The off waits for the device's answer to the on, whatever it is.
    EXPECT_EQ(http.sent.size(), 1u);
    Fail("keine Antwort in der Wartezeit");
    EXPECT_EQ(OpenUrls(), std::vector<std::string>{kHeaterOff});
    Answer(200, R"({"POWER2":"OFF"})");
    EXPECT_EQ(http.InFlight(), 0u);
    // Thirty seconds would hold several of the six-second repeats, so a count still at two shows
    // that repeating has ended with the off.
    RunSeconds(30);
    EXPECT_EQ(http.sent.size(), 2u);
}

TEST_F(TasmotaRelayTest, ClosingSendsOneMoreOffToARelayOffForLong) {
    // Off since start-up, and no repeat due at the moment of closing.
    for (int second = 0; second < 27; ++second) {
        RunSeconds(1);
        // The number of open requests is taken before the first answer, so a request set off by an
        // answer is left for the next round.
        for (std::size_t open = http.open.size(); open > 0; --open) {
            Answer(200, R"({"POWER2":"OFF"})");
        }
    }
    // Counted here so that the test depends on the one extra request and not on how many repeats
    // 27 seconds contain.
    const std::size_t sentBefore = http.sent.size();
    dialogs.answers = {DialogAnswer::Yes};
    ASSERT_TRUE(form.FormCloseQuery());
    EXPECT_EQ(OpenUrls(), std::vector<std::string>{kHeaterOff});
    EXPECT_EQ(http.sent.size(), sentBefore + 1);
}

// A Tasmota device as the temperature source.
class TasmotaThermometerTest : public HttpDeviceFixture {
protected:
    void SetUp() override {
        HttpDeviceFixture::SetUp();
        form.Settings().SetValue(Setting::TemperatureSource, "Tasmota Device - Heizung");
        form.Settings().SetValue(Setting::TasmotaHeaterAddress, "192.168.1.50");
        NewLines();
    }
    // Runs to the next poll and answers it.
    void Poll(int status, const std::string& body) {
        // Polls come every five seconds, so this step lands on exactly one. The previous poll must
        // have been answered, or no new request goes out.
        RunSeconds(5);
        ASSERT_EQ(OpenUrls(), std::vector<std::string>{"http://192.168.1.50/cm?cmnd=status%2010"});
        Answer(status, body);
    }
    // The simulated clock stands at 09:00:00 after SetUp, so seconds is the time run since then.
    // The minute is fixed, which limits callers to values from 0 to 59. The text appears as it was
    // cut, so 3.0 keeps its decimal.
    static std::string TasmotaLine(const std::string& text, int seconds) {
        return "TASMOTA-IN - 14 03 2026 09:00:" + std::string(seconds < 10 ? "0" : "") + std::to_string(seconds) +
               " - " + text + " °C";
    }
};

TEST_F(TasmotaThermometerTest, EveryFiveSecondsTheTemperatureIsCutFromTheSensorStatus) {
    Poll(200, DeviceReplyFile("tasmota/status10-ds18b20.json"));
    EXPECT_DOUBLE_EQ(Raw(), 63.4);
    EXPECT_EQ(NewLines(), std::vector<std::string>{TasmotaLine("63.4", 5)})
        << "the first reading has none before it to jump from";
    Poll(200, R"({"StatusSNS":{"Time":"x","DS18B20":{"Temperature":64.1},"TempUnit":"C"}})");
    EXPECT_DOUBLE_EQ(Raw(), 64.1);
    EXPECT_EQ(NewLines(), std::vector<std::string>{TasmotaLine("64.1", 10)});
}

// A device that refuses the request or fails inside may still send its
// sensor status in the body; only a reply it stands by is a reading.
TEST_F(TasmotaThermometerTest, OnlyAReplyWithStatus200GivesAReading) {
    const std::string body = R"({"StatusSNS":{"DS18B20":{"Temperature":63.4},"TempUnit":"C"}})";
    // Differs from the 63.4 in the body, so a refused reply that still changed the temperature
    // would show.
    SetRaw(60.0);
    int seconds = 0;
    // The accepted status comes last, with the same body that was refused five times before, so
    // only the status can make the difference. Its poll falls at second 30.
    for (int status : {401, 500, 404, 204, 302, 200}) {
        SCOPED_TRACE(status);
        Poll(status, body);
        seconds += 5;
        if (status == 200) {
            EXPECT_DOUBLE_EQ(Raw(), 63.4);
            EXPECT_EQ(NewLines(), std::vector<std::string>{TasmotaLine("63.4", seconds)});
        } else {
            EXPECT_DOUBLE_EQ(Raw(), 60.0);
            EXPECT_EQ(NewLines(), std::vector<std::string>{"TASMOTA-IN - kein gültiger Temperaturwert empfangen"});
        }
    }
}

TEST_F(TasmotaThermometerTest, AnImplausibleReadingIsKeptAndIsTheNextReference) {
    Poll(200, R"({"StatusSNS":{"DS18B20":{"Temperature":3.0},"TempUnit":"C"}})");
    Poll(200, R"({"StatusSNS":{"DS18B20":{"Temperature":72.0},"TempUnit":"C"}})");
    EXPECT_DOUBLE_EQ(Raw(), 72.0);
    // The jump from 3.0 to 72.0 replaced the usual line by the warning, yet 72.0 was stored.
    // Measured against it, 72.5 is a step of 0.5 and gets its normal line; measured against 3.0 it
    // would be warned about again.
    Poll(200, R"({"StatusSNS":{"DS18B20":{"Temperature":72.5},"TempUnit":"C"}})");
    EXPECT_EQ(NewLines(),
              (std::vector<std::string>{TasmotaLine("3.0", 5), "Temperaturwert unplausibel", TasmotaLine("72.5", 15)}));
}

TEST_F(TasmotaThermometerTest, NoNumberAndNoAnswerLeaveTheTemperatureAndTheWatchdogAsTheyWere) {
    ScriptTheTemperature();
    SetRests({MakeRest("Rast", 63, 30, "Heizrast")});
    Start();
    // Stopped by hand, so that a running watchdog later on can only mean that a reading restarted
    // it.
    form.Regulation().StopSensorWatchdog();
    SetRaw(50.0);
    NewLines();
    Poll(200, DeviceReplyFile("tasmota/status10-aht1x-two-members.json"));
    // This poll gets no reply at all, which Poll cannot express, so the step and the failure are
    // written out.
    RunSeconds(5);
    Fail();
    EXPECT_DOUBLE_EQ(Raw(), 50.0);
    EXPECT_FALSE(form.Regulation().Supervisor().SensorWatchdogRunning());
    const std::string noReading = "TASMOTA-IN - kein gültiger Temperaturwert empfangen";
    EXPECT_EQ(NewLines(), (std::vector<std::string>{noReading, noReading}));
    // A number restarts the watchdog while the process runs.
    Poll(200, R"({"StatusSNS":{"DS18B20":{"Temperature":51.0},"TempUnit":"C"}})");
    EXPECT_TRUE(form.Regulation().Supervisor().SensorWatchdogRunning());
}

TEST_F(TasmotaThermometerTest, APollStillWaitingIsNotDoubled) {
    RunSeconds(5);
    // Two more polls fall due in these ten seconds, but the first is still open and neither is
    // sent.
    RunSeconds(10);
    EXPECT_EQ(http.sent.size(), 1u);
    Answer(200, DeviceReplyFile("tasmota/status10-ds18b20.json"));
    RunSeconds(5);
    EXPECT_EQ(http.sent.size(), 2u);
}

TEST_F(TasmotaThermometerTest, EachSourceEntryPollsTheAddressOfItsOutput) {
    form.Settings().SetValue(Setting::TasmotaPumpAddress, "192.168.1.52");
    form.Settings().SetValue(Setting::TemperatureSource, "Tasmota Device - Kühlung");
    RunSeconds(5);
    EXPECT_EQ(OpenUrls(), std::vector<std::string>{"http://192.168.1.52/cm?cmnd=status%2010"});
    // Closes the open request, so that a waiting poll cannot be the reason why nothing more is
    // sent below.
    Answer(200, "");
    form.Settings().SetValue(Setting::TemperatureSource, "Kesselknoten / Sondenknoten");
    // Long enough for four polls, but this source is no Tasmota entry, so the count stays at one.
    RunSeconds(20);
    EXPECT_EQ(http.sent.size(), 1u);
}

} // namespace
} // namespace maischtakt::test
