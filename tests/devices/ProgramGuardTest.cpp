/*
 * Checks the guard that switches devices off when the program disappears. The test writes encoded
 * messages into the guard as the program would, moves a virtual clock, and looks at what reached
 * the fake UDP and HTTP ports. A greeting and then a plan tell the guard what to switch off; the
 * end of input or a missing heartbeat starts a run of thirty seconds, at whose end a report is
 * written and finished is set. A closing word before that ends the guard without switching
 * anything.
 */
#include <gtest/gtest.h>

#include "devices/GuardReportFile.h"
#include "devices/GuardWire.h"
#include "devices/ProgramGuard.h"
#include "devices/StatusDatagram.h"
#include "platform/FakeHttpPort.h"
#include "platform/FakeUdpPort.h"
#include "platform/Scheduler.h"
#include "platform/VirtualClock.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace maischtakt::test {
namespace {

using Auth = HttpRequest::Authentication;

constexpr const char* kOffBody = "<SMARTPLUG id=\"edimax\"><CMD id=\"setup\"><Device.System.Power.State>OFF"
                                 "</Device.System.Power.State></CMD></SMARTPLUG>";
constexpr const char* kPlugOk = "<SMARTPLUG id=\"edimax\"><CMD id=\"setup\">OK</CMD></SMARTPLUG>";

// A guard on the virtual clock; the program's side of the pipe is the test.
class ProgramGuardTest : public ::testing::Test {
protected:
    ProgramGuardTest() {
        plan.reportFile = (dir.Path() / "Wachdienst.log").string();
        plan.deviceAddress = "127.0.0.1";
        plan.devicePort = 5000;
        plan.relays = {{"127.0.0.1:8080", 2}};
        plan.plugs = {{"127.0.0.1:9000", "admin", "geheim"}};
        plan.plugOffBody = kOffBody;
    }

    // Sends the plan as it stands at the moment of the call. Changing plan later does not reach
    // the guard until it is said again.
    void Say(GuardMessage::Kind kind) {
        GuardMessage message;
        message.kind = kind;
        message.version = GuardWire::kVersion;
        message.plan = plan;
        guard.Receive(GuardWire::Encode(message));
    }
    // Hello has to come first, because a plan that arrives before the greeting is not taken.
    void Greet() {
        Say(GuardMessage::Kind::Hello);
        Say(GuardMessage::Kind::Plan);
    }
    void RunMs(std::uint64_t ms) { scheduler.RunFor(clock, ms); }
    // The all-off datagrams that went to the device.
    std::size_t OffDatagrams() const {
        // Besides counting, this checks each datagram sent so far: it must parse, equal a default
        // status and go to the planned device.
        std::size_t count = 0;
        for (const FakeUdpPort::Sent& sent : udp.sent) {
            const auto status = ParseStatusDatagram(sent.bytes);
            EXPECT_TRUE(status && *status == StatusDatagram{}) << "only all-off datagrams, state T";
            EXPECT_EQ(sent.address + ":" + std::to_string(sent.port), "127.0.0.1:5000");
            count += status ? 1u : 0u;
        }
        return count;
    }
    // Answers every open request as a device that switched off does.
    void AnswerAllOff() {
        // Answering the plug's Basic request with 401 makes the guard open a Digest request, which
        // the same loop then answers with success. The loop therefore runs until nothing is open
        // instead of passing once over the list.
        while (!http.open.empty()) {
            const HttpRequest& request = http.open.front().request;
            const bool plug = request.method == HttpRequest::Method::Post;
            http.Answer(0, plug ? HttpReply{request.authentication == Auth::Basic ? 401 : 200,
                                            request.authentication == Auth::Basic ? "" : kPlugOk}
                                : HttpReply{200, "{\"POWER2\":\"OFF\"}"});
        }
    }
    std::string Report() const {
        // The file does not exist until the guard has reported, which reads here as an empty
        // report.
        const std::filesystem::path file = dir.Path() / "Wachdienst.log";
        return std::filesystem::exists(file) ? ReadBytes(file) : "";
    }

    TempDir dir;
    VirtualClock clock{DateTime::FromCivil(2026, 12, 21, 10, 45, 3)};
    Scheduler scheduler{clock};
    FakeUdpPort udp;
    FakeHttpPort http;
    GuardPlan plan;
    std::vector<std::string> toProgram;
    bool finished = false;
    // Declared last, since it is built from the scheduler, clock and ports above, and its
    // callbacks write to toProgram and finished.
    ProgramGuard guard{{scheduler, clock, udp, http, [this](const std::string& bytes) { toProgram.push_back(bytes); },
                        GuardReportFile::Append, [this] { finished = true; }}};
};

TEST_F(ProgramGuardTest, AProgramGoneWithoutItsWordGetsEverythingSwitchedOffForThirtySeconds) {
    Greet();
    RunMs(5000);
    EXPECT_TRUE(udp.sent.empty() && http.sent.empty()) << "nothing while the program lives";
    guard.EndOfInput();
    EXPECT_EQ(OffDatagrams(), 1u) << "at once";
    ASSERT_EQ(http.sent.size(), 2u) << "the relay and the plug's Basic request";
    EXPECT_EQ(http.sent[0].url, "http://127.0.0.1:8080/cm?cmnd=Power2%20Off");
    EXPECT_EQ(http.sent[1].url, "http://127.0.0.1:9000/smartplug.cgi");
    EXPECT_EQ(http.sent[1].body, kOffBody);
    EXPECT_EQ(http.sent[1].authentication, Auth::Basic);
    EXPECT_EQ(http.sent[1].password, "geheim");
    AnswerAllOff();
    ASSERT_EQ(http.sent.size(), 3u);
    EXPECT_EQ(http.sent[2].authentication, Auth::Digest) << "after the Basic one";
    RunMs(29'000);
    // One datagram went out at once and 29 more followed, one a second. The last second up to the
    // thirtieth ends the run and adds none.
    EXPECT_EQ(OffDatagrams(), 30u) << "once a second";
    EXPECT_EQ(http.sent.size(), 3u) << "confirmed devices are left alone";
    EXPECT_FALSE(finished);
    EXPECT_TRUE(Report().empty());
    RunMs(1000);
    EXPECT_TRUE(finished);
    EXPECT_EQ(OffDatagrams(), 30u);
    // The clock starts at 10:45:03 and the program vanishes five seconds later, so the report
    // bears 10:45:08, the time of the loss and not of the end.
    EXPECT_EQ(Report(), "21.12.2026 10:45:08 - Wachdienst: Programm ohne Abmeldung beendet - ausgeschaltet: "
                        "Steuerger\xe4t 127.0.0.1:5000 (30 Aus-Datagramme), Tasmota 127.0.0.1:8080 Relais 2, "
                        "Edimax 127.0.0.1:9000 - ohne Antwort: keines\r\n")
        << "Windows-1252 with CR LF, no password";
    EXPECT_TRUE(toProgram.size() == 1) << "the word for a program that comes back";
}

TEST_F(ProgramGuardTest, DevicesThatDoNotConfirmAreAskedAgainEverySecondAndNamedInTheReport) {
    Greet();
    guard.EndOfInput();
    // The run starts with a command at once and repeats it on the following 29 seconds, which
    // gives the 30 relay commands counted below. The thirtieth second ends it.
    for (int second = 0; second < 30; ++second) {
        // The relay never answers in time; the plug refuses the password.
        while (!http.open.empty()) {
            const bool plug = http.open.front().request.method == HttpRequest::Method::Post;
            if (plug) {
                http.Answer(0, HttpReply{401, ""});
            } else {
                http.Answer(0, Failed{"Zeitüberschreitung"});
            }
        }
        RunMs(1000);
    }
    EXPECT_TRUE(finished);
    std::size_t relayCommands = 0;
    for (const HttpRequest& request : http.sent) {
        relayCommands += request.url.find("Power2%20Off") != std::string::npos ? 1u : 0u;
        EXPECT_EQ(request.url.find("On"), std::string::npos) << "the guard never switches on";
    }
    EXPECT_EQ(relayCommands, 30u);
    // The literal is split after \xfc because the b that follows is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_NE(Report().find(" - ohne Antwort: Tasmota 127.0.0.1:8080 Relais 2 (keine Antwort (Zeit\xfc"
                            "berschreitung)), Edimax 127.0.0.1:9000 (Passwort falsch)\r\n"),
              std::string::npos)
        << Report();
    EXPECT_EQ(Report().find("geheim"), std::string::npos);
}

TEST_F(ProgramGuardTest, AHeartbeatMissingForFifteenSecondsSwitchesOffAndTellsTheProgram) {
    Greet();
    for (int second = 0; second < 20; ++second) {
        RunMs(1000);
        Say(GuardMessage::Kind::Alive);
    }
    EXPECT_TRUE(udp.sent.empty()) << "a heartbeat every second keeps the guard quiet";
    // The last heartbeat came at second 20. One millisecond short of fifteen seconds nothing
    // happens, and the next one triggers the run.
    RunMs(14'999);
    EXPECT_TRUE(udp.sent.empty());
    RunMs(1);
    EXPECT_EQ(OffDatagrams(), 1u);
    ASSERT_EQ(toProgram.size(), 1u);
    // Blanks are sent as %20, so the reason stays one word of the message, and the line feed ends
    // it.
    EXPECT_EQ(toProgram[0], "switched-off Programm%20reagierte%2015%20s%20lang%20nicht\n");
    Say(GuardMessage::Kind::Alive);
    // Closed ends a guard that is still waiting, but not one that has begun to switch off: the run
    // goes its full thirty seconds.
    Say(GuardMessage::Kind::Closed);
    EXPECT_FALSE(finished) << "a program back from its hang does not stop the run";
    RunMs(30'000);
    EXPECT_TRUE(finished);
    EXPECT_NE(Report().find("Wachdienst: Programm reagierte 15 s lang nicht - ausgeschaltet: "), std::string::npos);
}

TEST_F(ProgramGuardTest, AfterTheProgramsClosedWordTheGuardEndsAndSwitchesNothing) {
    Greet();
    Say(GuardMessage::Kind::Closed);
    EXPECT_TRUE(finished);
    guard.EndOfInput();
    // Longer than the heartbeat limit and the run together, so a timer left behind would show.
    RunMs(60'000);
    EXPECT_TRUE(udp.sent.empty());
    EXPECT_TRUE(http.sent.empty());
    EXPECT_TRUE(Report().empty());
}

TEST_F(ProgramGuardTest, WhatIsNoWholeMessageOfThisVersionChangesNothing) {
    // A plan before the greeting, and one of another version, are not taken.
    Say(GuardMessage::Kind::Plan);
    guard.Receive("hello 2\n");
    Say(GuardMessage::Kind::Plan);
    // This greeting is accepted, but the plans said before it stay refused, and the one after it
    // is cut short.
    guard.Receive("hello 1\n");
    // A plan cut off by the program's death: the one before it counts.
    plan.relays = {{"127.0.0.1:8080", 1}};
    const std::string cut = GuardWire::Encode([this] {
        GuardMessage message;
        message.kind = GuardMessage::Kind::Plan;
        message.plan = plan;
        return message;
    }());
    guard.Receive(cut.substr(0, cut.size() - 2));
    guard.EndOfInput();
    EXPECT_TRUE(finished) << "no plan taken: nothing known to switch off";
    EXPECT_TRUE(udp.sent.empty());
    EXPECT_TRUE(http.sent.empty());
}

TEST_F(ProgramGuardTest, ACutPlanLeavesTheLastWholeOneInForce) {
    Greet();
    GuardMessage other;
    other.kind = GuardMessage::Kind::Plan;
    other.plan = plan;
    other.plan.relays = {{"10.0.0.9", 3}};
    const std::string cut = GuardWire::Encode(other);
    // Only the closing line feed is missing. Without it the message is not complete, so the relay
    // of the earlier plan is switched.
    guard.Receive(cut.substr(0, cut.size() - 1));
    guard.EndOfInput();
    ASSERT_FALSE(http.sent.empty());
    EXPECT_EQ(http.sent[0].url, "http://127.0.0.1:8080/cm?cmnd=Power2%20Off");
}

TEST_F(ProgramGuardTest, AProgramThatNeverSpokeLeavesNothingToSwitchOff) {
    // The wait for a heartbeat also runs when no greeting has come. With no plan there is nothing
    // to send, and the guard ends at once.
    RunMs(15'000);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(udp.sent.empty());
}

} // namespace
} // namespace maischtakt::test
