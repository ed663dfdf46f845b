/*
 * Delivers datagrams through a fake UDP socket and checks what they do to the temperature, the
 * process, the message log and the watchdog, and what the program sends out each second. A
 * datagram carries a reading with a letter behind it: s, p and e ask for start, pause and stop,
 * while t only reports. Tests often set a previous reading with SetRaw, because a new one is
 * judged against it, and call NewLines once to discard earlier log lines. RunSeconds moves the
 * program's time on.
 */
#include <random>

#include "devices/DeviceFixture.h"

namespace maischtakt::test {
namespace {

constexpr const char* kImplausible = "Temperaturwert unplausibel";
constexpr const char* kCommand = "Arduinoschaltbefehl empfangen";

using DeviceLinkTest = DeviceFixture;

TEST_F(DeviceLinkTest, EachPassReadsItsFieldAndJudgesTheReading) {
    // A field of three, four or five characters follows the T, and each width has its own pass
    // that runs when a command letter stands right behind it. T65.3tt has a t after four and after
    // five characters, so it is read once as 65.3 and once as 65.3t. What becomes of an
    // implausible jump depends on the width: 65.3 to 72.0, a jump of 6.7 K, stays in four
    // characters but is undone in five.
    const struct {
        const char* name;
        double previous;
        std::string datagram;
        double raw;
        std::vector<std::string> lines;
        bool sensorError;
    } cases[] = {
        {"four characters", 64.0, "T65.3t", 65.3, {ReadingLine("65.3")}, false},
        {"three characters", 5.0, "T5.3t", 5.3, {ReadingLine("5.3")}, false},
        {"five characters with a blank", 64.0, "T 65.3t", 65.3, {ReadingLine(" 65.3")}, false},
        {"five characters", 99.5, "T100.0t", 100.0, {ReadingLine("100.0")}, false},
        {"blanks on both sides", 64.0, "T65.3 t", 65.3, {ReadingLine("65.3 ")}, false},
        {"command marker", 65.3, "T9999t", 65.3, {kCommand}, false},
        {"jump in four characters stays", 65.3, "T72.0t", 72.0, {kImplausible}, false},
        {"jump in five characters is taken back", 65.3, "T 72.0t", 65.3, {kImplausible}, false},
        {"fall of more than 5 K", 65.3, "T60.2t", 60.2, {kImplausible}, false},
        {"exactly 5 K is plausible", 60.3, "T65.3t", 65.3, {ReadingLine("65.3")}, false},
        {"sensor error", 65.3, "T -0.1t", 65.3, {kImplausible}, true},
        {"110 is too hot", 108.0, "T110.0t", 108.0, {kImplausible}, false},
        {"not a number", 64.0, "T6x.3t", 64.0, {ReadingLine("6x.3")}, false},
        // A Tasmota probe may have read 9999 before the device took over.
        {"not a number after 9999 is no command", 9999.0, "T6x.3t", 9999.0, {kImplausible}, false},
        {"letters at two places run two passes",
         64.0,
         "T65.3tt",
         65.3,
         {ReadingLine("65.3"), ReadingLine("65.3t")},
         false},
        {"no command letter", 64.0, "T65.3x", 64.0, {}, false},
        {"not a temperature datagram", 64.0, "X65.3t", 64.0, {}, false},
        {"too long", 64.0, "T65.3t" + std::string(59, ' '), 64.0, {}, false},
        {"64 bytes are fine", 64.0, "T65.3t" + std::string(58, ' '), 65.3, {ReadingLine("65.3")}, false},
        {"empty", 64.0, "", 64.0, {}, false},
    };
    // The rows share one program, so each sets its own previous reading, clears the sensor error
    // flag and skips the old log lines; otherwise the sensor error row would make the rows after
    // it fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRaw(c.previous);
        Brew().SensorErrorSeen = false;
        NewLines();
        Receive(c.datagram);
        // Text that is no number leaves the previous value in place, and that value is judged:
        // 64.0 logs a plausible line, 9999 an implausible one. The length limit is 64 bytes:
        // T65.3t with 58 blanks is read, with 59 it is ignored.
        EXPECT_DOUBLE_EQ(Raw(), c.raw);
        EXPECT_EQ(NewLines(), c.lines);
        EXPECT_EQ(Brew().SensorErrorSeen, c.sensorError);
    }
    EXPECT_EQ(Control(ControlId::StartButton).enabled, true) << "no datagram here commanded anything";
}

TEST_F(DeviceLinkTest, WithATasmotaProbeTheDeviceNeitherMeasuresNorCommands) {
    form.Settings().SetValue(Setting::TemperatureSource, "Tasmota Device - Heizung");
    SetRaw(64.0);
    NewLines();
    Receive("T65.3s");
    EXPECT_EQ(Raw(), 64.0);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    EXPECT_TRUE(NewLines().empty());
}

TEST_F(DeviceLinkTest, ARemoteStartStartsWhileTheStartButtonIsEnabledAndTheReadingCountsToo) {
    SetRaw(64.0);
    NewLines();
    Receive("T65.3s");
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    // A start from the device marks the later stop as acknowledged, which is why a remote stop
    // then asks nothing.
    EXPECT_TRUE(Brew().StopAcknowledged);
    EXPECT_EQ(Raw(), 65.3);
    EXPECT_EQ(NewLines(), std::vector<std::string>{ReadingLine("65.3")});
}

TEST_F(DeviceLinkTest, CommandsActOnlyWhileTheirButtonIsEnabled) {
    // A refused command doesn't spoil its reading: every row ends at 65.3. The acknowledged flag
    // turns true only where the device's command took effect; a local click leaves it false, as in
    // the row that starts while running.
    const struct {
        const char* name;
        std::vector<ControlId> clicked;
        bool timedStartArmed;
        const char* datagram;
        ProcessState after;
        bool acknowledged;
    } cases[] = {
        {"pause while stopped", {}, false, "T65.3p", ProcessState::Stopped, false},
        {"stop while stopped", {}, false, "T65.3e", ProcessState::Stopped, false},
        {"start while running", {ControlId::StartButton}, false, "T65.3s", ProcessState::Running, false},
        {"start while a timed start is armed", {}, true, "T65.3s", ProcessState::Stopped, false},
        {"pause while running", {ControlId::StartButton}, false, "T65.3p", ProcessState::Paused, true},
        {"start while paused",
         {ControlId::StartButton, ControlId::PauseButton},
         false,
         "T65.3s",
         ProcessState::Running,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the process that the row before may have left running or paused. Setting the flag
        // first keeps the stop from asking for confirmation.
        if (Brew().processState != ProcessState::Stopped) {
            Brew().StopAcknowledged = true;
            Click(ControlId::StopButton);
        }
        form.Timed().Cancel();
        Control(ControlId::StartButton).enabled = true;
        // Back to 64.0, since the row before left 65.3 and the last check would pass without any
        // reading taken.
        SetRaw(64.0);
        for (ControlId button : c.clicked) {
            Click(button);
        }
        if (c.timedStartArmed) {
            form.Timed().ArmTimedStart();
        }
        Receive(c.datagram);
        EXPECT_EQ(Brew().processState, c.after);
        EXPECT_EQ(Brew().StopAcknowledged, c.acknowledged);
        EXPECT_EQ(Raw(), 65.3);
    }
}

TEST_F(DeviceLinkTest, ARemoteStartWaitsWhileARestIsBeingEdited) {
    form.Editor().OnTextChanged(ControlId::RestNameField, "Geändert");
    Receive("T65.3s");
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    Click(ControlId::DiscardRestButton); // "Raständerung verwerfen"
    Receive("T65.3s");
    EXPECT_EQ(Brew().processState, ProcessState::Running);
}

TEST_F(DeviceLinkTest, ARemoteStopAfterARemoteStartAsksNothingButAfterALocalStartItAsks) {
    Receive("T20.0s");
    Receive("T20.0e");
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    EXPECT_TRUE(dialogs.questions.empty());

    Click(ControlId::StartButton);
    dialogs.defaultAnswer = DialogAnswer::No;
    Receive("T20.0e");
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Brauvorgang wirklich beenden?");
    EXPECT_EQ(Brew().processState, ProcessState::Running);
}

TEST_F(DeviceLinkTest, ARemoteStartWithAForcedOutputOffersAutomatik) {
    // One click moves the heater off Automatik, which forces its output. The answer has to be
    // ready before the datagram, because the question comes up while that is being handled.
    Click(ControlId::HeaterModeButton);
    dialogs.answers = {DialogAnswer::Yes};
    Receive("T20.0s");
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Nicht alle Relais auf Automatik-Betrieb! Automatik aktivieren?");
    EXPECT_EQ(Control(ControlId::HeaterModeButton).text, "Automatik");
}

// The watchdog expires a minute after the last usable reading: what arrives
// at 50 s decides whether the sensor alarm comes at 60 s.
TEST_F(DeviceLinkTest, OnlyAUsableReadingOfTheDeviceRestartsTheSensorWatchdog) {
    const struct {
        const char* datagram;
        const char* from;
        bool alarmAt60;
    } cases[] = {
        {"T20.1t", kDevice, false}, {"T2x.1t", kDevice, false}, {"T9999t", kDevice, true},
        {"T 40.0t", kDevice, true}, {"X", kDevice, true},       {"T20.1t", "10.0.0.9", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.datagram) + " from " + c.from);
        ScriptTheTemperature();
        if (Brew().processState != ProcessState::Stopped) {
            Brew().StopAcknowledged = true;
            Click(ControlId::StopButton);
        }
        form.Regulation().StopSensorWatchdog();
        Start();
        Receive("T20.0t");
        RunSeconds(50);
        Receive(c.datagram, c.from);
        // 50 s plus 10.5 s puts the check half a second past the first minute. If the datagram at
        // 50 s restarted the watchdog, its alarm is due at 110 s and is checked at 110.5 s.
        RunSeconds(10.5);
        EXPECT_EQ(Brew().AlarmHold, c.alarmAt60);
        if (!c.alarmAt60) {
            RunSeconds(50);
            EXPECT_TRUE(Brew().AlarmHold) << "a minute after the last reading";
        }
        Click(ControlId::AlarmOkButton);
    }
}

TEST_F(DeviceLinkTest, TheWatchdogIsNotStartedWhileNoProcessRuns) {
    // The fixture switches sensor supervision on, so here it is the missing process that keeps the
    // watchdog off; in the second half a process runs and the setting keeps it off.
    Receive("T20.0t");
    EXPECT_FALSE(form.Regulation().Supervisor().SensorWatchdogRunning());
    form.Settings().SetChecked(Setting::SuperviseSensor, false);
    Click(ControlId::StartButton);
    Receive("T20.0t");
    EXPECT_FALSE(form.Regulation().Supervisor().SensorWatchdogRunning()) << "the watchdog is switched off";
}

TEST_F(DeviceLinkTest, AForeignSenderChangesNothingAndIsNamedOnce) {
    SetRaw(64.0);
    NewLines();
    // Carries both a start and a reading 1.3 K above the last, so it would change both if it came
    // from the device. The second copy checks that the notice isn't repeated.
    Receive("T65.3s", "192.168.1.66");
    Receive("T65.3s", "192.168.1.66");
    EXPECT_EQ(Raw(), 64.0);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    EXPECT_EQ(NewLines(), std::vector<std::string>{"UDP-IN - 192.168.1.66 ist nicht das Gerät 192.168.178.255: "
                                                   "seine Datagramme werden nicht ausgewertet"});
    Receive("T65.3t");
    EXPECT_EQ(Raw(), 65.3) << "the device itself is still heard";
}

TEST_F(DeviceLinkTest, ConfigureUdpTakesTheSettingsAndFallsBackOnPortsThatAreNoNumbers) {
    // Ports that are text, empty, negative or above 65535 fall back to 5000 for sending and 5001
    // for receiving; the address is taken over even then.
    const struct {
        const char* address;
        const char* out;
        const char* in;
        std::uint16_t sendPort;
        std::uint16_t receivePort;
    } cases[] = {
        {"127.0.0.1", "6000", "6001", 6000, 6001},
        {"192.168.1.255", "abc", "", 5000, 5001},
        {"10.0.0.1", "70000", "-1", 5000, 5001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        form.Settings().SetValue(Setting::DeviceAddress, c.address);
        form.Settings().SetValue(Setting::DeviceSendPort, c.out);
        form.Settings().SetValue(Setting::DeviceReceivePort, c.in);
        form.Link().ConfigureUdp();
        EXPECT_EQ(udp.boundPort, c.receivePort);
        udp.sent.clear();
        RunSeconds(1);
        ASSERT_EQ(udp.sent.size(), 1u);
        EXPECT_EQ(udp.sent[0].address, c.address);
        EXPECT_EQ(udp.sent[0].port, c.sendPort);
    }
}

TEST_F(DeviceLinkTest, APortThatCannotBeBoundIsToldAndTheProgramGoesOn) {
    // A reference to the live control, so the later checks see its state change.
    const ControlState& warning = Control(ControlId::ReceivePortWarning);
    EXPECT_FALSE(warning.visible);
    NewLines();
    udp.bindFailure = "er ist schon von „maischtakt“ (PID 4711) belegt.";
    form.Link().ConfigureUdp();
    const std::string told =
        "UDP-Port 5001 kann nicht geöffnet werden: er ist schon von „maischtakt“ (PID 4711) belegt.";
    EXPECT_EQ(NewLines(), std::vector<std::string>{told});
    EXPECT_TRUE(warning.visible) << "on the process page too";
    EXPECT_EQ(warning.text, told);
    udp.sent.clear();
    RunSeconds(2);
    EXPECT_EQ(udp.sent.size(), 2u) << "the status still goes out";
    // Another port that is free takes the warning away.
    udp.bindFailure.clear();
    form.Settings().SetValue(Setting::DeviceReceivePort, "5002");
    form.Link().ConfigureUdp();
    EXPECT_FALSE(warning.visible);
    EXPECT_EQ(NewLines(), std::vector<std::string>{});
}

// A second installation holds the IN port, or the device is silent from
// power-up: no reading ever comes. The brew must neither heat blind nor run
// on without an alarm.
TEST_F(DeviceLinkTest, WithoutAnyReadingNothingHeatsAndTheSensorAlarmComesAMinuteAfterStart) {
    SetRests({MakeRest("Eiweissrast", 55, 20, "Heizrast")});
    RunSeconds(5);
    EXPECT_EQ(Control(ControlId::ActualTemperaturePanel).text, "-- °C");
    Start();
    bool heated = false;
    // 590 steps of 0.1 s make 59 s, just short of the minute after the start, and the heater is
    // sampled after each step so that a short pulse isn't missed. The full second that follows
    // carries the run to the expiry.
    for (int tenth = 0; tenth < 590; ++tenth) {
        RunSeconds(0.1);
        heated = heated || Brew().Output(OutputChannel::Heater) != 0;
    }
    EXPECT_FALSE(heated);
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    RunSeconds(1);
    EXPECT_EQ(Brew().processState, ProcessState::Paused);
    EXPECT_EQ(Control(ControlId::AlarmMessage).text, Supervision::kSensorSilent);
    // The OK resumes, and the watchdog goes on watching.
    Click(ControlId::AlarmOkButton);
    RunSeconds(60);
    EXPECT_EQ(Brew().processState, ProcessState::Paused);

    // A pause in which the device sent once stops the watchdog; the resume
    // arms it again.
    Click(ControlId::AlarmOkButton);
    Click(ControlId::PauseButton);
    Receive("T50.0t");
    EXPECT_FALSE(form.Regulation().Supervisor().SensorWatchdogRunning());
    Click(ControlId::StartButton);
    EXPECT_TRUE(form.Regulation().Supervisor().SensorWatchdogRunning());
}

// The device's start button right after power-up: a reading, and 0.1 s
// later the start. The heater supervision starts from that reading, not
// from a temperature no reading gave.
TEST_F(DeviceLinkTest, AStartRightAfterTheFirstReadingSupervisesFromThatReading) {
    SetRests({MakeRest("Eiweissrast", 55, 20, "Heizrast")});
    Receive("T52.0t");
    EXPECT_DOUBLE_EQ(static_cast<double>(Brew().ActualTemperature), 52.0) << "the reading counts as it arrives";
    // Shorter than the one-second tick, so the start meets only what the arrival of the reading
    // itself has set.
    RunSeconds(0.1);
    Receive("T52.0s");
    ASSERT_EQ(Brew().processState, ProcessState::Running);
    for (int s = 0; s < 5; ++s) {
        RunSeconds(1);
        Receive("T52.1t");
    }
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    EXPECT_FALSE(Brew().AlarmHold) << Control(ControlId::AlarmMessage).text;
}

// Also in the widest field, which an implausible reading does not pass: a
// first reading judged against 0 °C would never be taken.
TEST_F(DeviceLinkTest, TheFirstReadingHasNoneBeforeItToJumpFrom) {
    NewLines();
    Receive("T 52.0t");
    EXPECT_DOUBLE_EQ(Raw(), 52.0);
    EXPECT_EQ(NewLines(), std::vector<std::string>{ReadingLine(" 52.0")});
    // 58.0 is 6 K above 52.0 and so over the 5 K limit.
    Receive("T 58.0t");
    EXPECT_DOUBLE_EQ(Raw(), 52.0) << "the second one is judged";
}

TEST_F(DeviceLinkTest, AFailedSendIsLoggedOnEveryTickAndTheTickGoesOn) {
    NewLines();
    // Unlike the notice about a foreign sender, this line isn't held back when it repeats: each of
    // the two ticks logs its own, with its own time.
    udp.sendFailure = "Netzwerk nicht erreichbar";
    RunSeconds(2);
    EXPECT_EQ(NewLines(),
              (std::vector<std::string>{"IP antwortet nicht - 192.168.178.255:5000 - 14 03 2026 09:00:01",
                                        "IP antwortet nicht - 192.168.178.255:5000 - 14 03 2026 09:00:02"}));
    udp.sendFailure.clear();
    RunSeconds(1);
    EXPECT_EQ(udp.sent.size(), 1u);
}

// Whatever bytes arrive, the handler neither crashes nor leaves a
// temperature behind that came from outside a field of the datagram.
TEST_F(DeviceLinkTest, RandomAndTruncatedDatagramsAreHandledSafely) {
    // A fixed seed, so that a failure can be repeated. Lengths from 0 to 80 cover the empty
    // datagram and those beyond the 64-byte limit.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(0, 80);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string alphabet = "T tspe0123456789.-+eE";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    Click(ControlId::StartButton);
    for (int i = 0; i < 20'000; ++i) {
        std::string datagram(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : datagram) {
            // Even rounds use arbitrary bytes, odd ones the characters of real datagrams, which
            // get further into the parsing; the T put in front of every third opens the way to the
            // fields.
            c = i % 2 == 0 ? static_cast<char>(byte(random)) : alphabet[pick(random)];
        }
        if (i % 3 == 0 && !datagram.empty()) {
            datagram[0] = 'T';
        }
        const std::size_t before = form.Window().messageLog.Appended();
        Receive(datagram);
        // Three field widths mean at most three passes, and each may log one line.
        EXPECT_LE(form.Window().messageLog.Appended() - before, 3u);
        if (i % 500 == 0) {
            RunSeconds(1);
        }
    }
    for (const std::string full : {"T65.3t", "T 65.3s", "T100.0e"}) {
        // n runs from 0 to the full size, so the last datagram is the complete one; the six
        // characters of T65.3t give seven datagrams.
        for (std::size_t n = 0; n <= full.size(); ++n) {
            Receive(full.substr(0, n));
        }
    }
    RunSeconds(2);
    EXPECT_EQ(udp.sent.back().bytes.size(), 19u);
}

} // namespace
} // namespace maischtakt::test
