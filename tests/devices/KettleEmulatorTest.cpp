/*
 * Checks the kettle emulator at three levels: its command line, the emulator against a test
 * socket, and the emulator coupled to the brewing program. In the first fixture the test plays the
 * program: it sends a status to the device socket, lets the emulator receive it, ticks the
 * emulator and reads what comes back. In the second the program runs on virtual time, and its
 * datagrams are carried by hand to and from real sockets. The emulator's time advances by calls to
 * Tick, so minutes of heating need no waiting.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "devices/DeviceFixture.h"
#include "devices/StatusDatagram.h"
#include "kettle-emulator/EmulatorOptions.h"
#include "kettle-emulator/KettleEmulator.h"
#include "kettle-emulator/UdpSocket.h"

namespace maischtakt::test {
namespace {

// Long enough for a datagram on the loopback of a loaded machine; a test
// that finds it waits only as long as the datagram takes.
constexpr int kDeadlineMs = 5000;

TEST(EmulatorCommandLine, TakesItsOptionsAndRefusesWhatItCannotUse) {
    const auto defaults = EmulatorCommandLine::Parse({});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->host, "127.0.0.1");
    EXPECT_EQ(defaults.options->outPort, 5000);
    EXPECT_EQ(defaults.options->inPort, 5001);
    EXPECT_EQ(defaults.options->speed, 1);
    EXPECT_EQ(defaults.options->watchdogSeconds, 10);

    // Both ways of giving a value are mixed here: as the next argument, and behind an equals sign.
    const auto parsed = EmulatorCommandLine::Parse({"--host", "127.0.0.2", "--out-port=6000", "--in-port", "6001",
                                                    "--speed", "10", "--seconds", "3", "--start", "2", "--sensor-error",
                                                    "5", "--volume", "40", "--watchdog", "0"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->host, "127.0.0.2");
    EXPECT_EQ(parsed.options->outPort, 6000);
    EXPECT_EQ(parsed.options->inPort, 6001);
    EXPECT_EQ(parsed.options->speed, 10);
    EXPECT_EQ(parsed.options->seconds, 3);
    EXPECT_EQ(parsed.options->startAt, 2);
    EXPECT_EQ(parsed.options->sensorErrorFrom, 5);
    EXPECT_EQ(parsed.options->kettle.volumeLitres, 40);
    EXPECT_EQ(parsed.options->watchdogSeconds, 0);
    EXPECT_TRUE(EmulatorCommandLine::Parse({"--help"}).help);

    // One row for each kind of refusal: a speed of zero, a port above 65535, a port with a
    // fraction, an option without its value, an unknown option and a bare value. A refusal yields
    // no options but an error text.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"--speed", "0"},
                                                                                     {"--in-port", "70000"},
                                                                                     {"--out-port", "50.5"},
                                                                                     {"--seconds"},
                                                                                     {"--colour", "red"},
                                                                                     {"5000"}}) {
        const auto refused = EmulatorCommandLine::Parse(bad);
        EXPECT_FALSE(refused.options) << bad[0];
        EXPECT_FALSE(refused.error.empty());
    }
}

// The emulator and a socket of the test in the program's place, on 127.0.0.1.
class KettleEmulatorTest : public ::testing::Test {
protected:
    KettleEmulatorTest() {
        options.inPort = program.Port();
        options.outPort = 0;
        // The kettle's tests tick on after one status; the watchdog's switch it on.
        options.watchdogSeconds = 0;
    }
    // Returns once the emulator has taken the status in, so the next Tick already works with it.
    // It may also be the call that builds the emulator, so a test sets its options before it.
    void SendStatus(const StatusDatagram& status) {
        ASSERT_EQ(program.SendTo("127.0.0.1", device.Port(), BuildStatusDatagram(status)), "");
        ASSERT_TRUE(emulator().Receive(kDeadlineMs));
    }
    // A reading that fails to arrive is recorded as a failure and returned as an empty string, so
    // callers never dereference an empty optional.
    std::string ReceiveReading() {
        const auto datagram = program.Receive(kDeadlineMs);
        EXPECT_TRUE(datagram);
        return datagram ? datagram->bytes : std::string();
    }
    // Builds the emulator on first use. The fixture's constructor runs before the test body, so
    // building it there would leave a test no chance to change options first.
    KettleEmulator& emulator() {
        if (!emulator_) {
            emulator_ = std::make_unique<KettleEmulator>(options, device, out);
        }
        return *emulator_;
    }

    // Port 0 lets the system pick a free port, so the tests do not collide with a program already
    // using a fixed one. Port() then tells the number that was picked.
    UdpSocket program{0};
    UdpSocket device{0};
    EmulatorOptions options;
    std::ostringstream out;

private:
    // Declared last and therefore destroyed first, while the sockets, options and stream it was
    // built from still exist.
    std::unique_ptr<KettleEmulator> emulator_;
};

TEST_F(KettleEmulatorTest, HeatsWhileTheHeaterBitIsOnAndSaysWhatItReceived) {
    emulator().Tick();
    EXPECT_EQ(ReceiveReading(), "T20.0t");
    EXPECT_NE(out.str().find("no status received yet"), std::string::npos);
    StatusDatagram status;
    status.outputs = {true, false, false, false};
    status.processState = ProcessState::Running;
    status.setTemperature = 63;
    SendStatus(status);
    // Two minutes of heating on a single status. That works because the fixture switched the
    // watchdog off; otherwise the heater bit would be cleared on the way.
    for (int s = 0; s < 120; ++s) {
        emulator().Tick();
        ReceiveReading();
    }
    EXPECT_GT(emulator().Kettle().WaterTemperature(), 23.0);
    EXPECT_NE(out.str().find("heater on  stirrer off cooling off alarm off  process running, set 63 °C"),
              std::string::npos)
        << out.str();
}

TEST_F(KettleEmulatorTest, CoolsWhileTheCoolingBitIsOn) {
    // Must come before SendStatus, which builds the emulator with the options as they are then.
    options.kettle.startC = 80;
    StatusDatagram status;
    status.outputs = {false, false, true, false};
    SendStatus(status);
    for (int s = 0; s < 60; ++s) {
        emulator().Tick();
    }
    EXPECT_LT(emulator().Kettle().WaterTemperature(), 79.0);
}

TEST_F(KettleEmulatorTest, SendsCommandsSensorErrorsAndMalformedDatagramsWhenAsked) {
    options.startAt = 1;
    options.pauseAt = 2;
    options.stopAt = 3;
    options.sensorErrorFrom = 4;
    options.malformedAt = 5;
    std::vector<std::string> readings;
    for (int s = 0; s < 5; ++s) {
        emulator().Tick();
        readings.push_back(ReceiveReading());
    }
    // The last letter carries the command: s, p and e in the seconds set for start, pause and
    // stop, and t otherwise. From second 4 the sensor error replaces the temperature by -0.1,
    // padded with a blank to the width of 20.0.
    EXPECT_EQ(readings, (std::vector<std::string>{"T20.0s", "T20.0p", "T20.0e", "T -0.1t", "T -0.1t"}));
    int malformed = 0;
    // The loop above took one datagram per tick, so what still lies in the socket are the
    // malformed ones of second 5. A deadline of 0 takes what is there without waiting for more.
    while (program.Receive(0)) {
        ++malformed;
    }
    EXPECT_EQ(malformed, 7);
}

// The firmware's own watchdog: a program that has gone silent leaves no
// heater on, whatever its last status said.
TEST_F(KettleEmulatorTest, EveryOutputGoesOffAfterTheWatchdogsSecondsWithoutAStatus) {
    struct Case {
        std::int64_t watchdog;
        double speed;
        int ticksStillOn; // ticks after the status that keep the heater on
    };
    // The limit is in seconds of real time, while speed sets how many ticks make up one. With 2 s
    // at speed 10 that is 2 * 10 = 20 ticks: the heater is still on after 19 and off with the
    // 20th.
    for (const Case& c : {Case{10, 1, 9}, Case{3, 1, 2}, Case{2, 10, 19}}) {
        SCOPED_TRACE(c.watchdog);
        options.watchdogSeconds = c.watchdog;
        options.speed = c.speed;
        // A fresh emulator for each case, since the fixture's own is built once and would keep the
        // first case's options.
        KettleEmulator watched(options, device, out);
        StatusDatagram status;
        status.outputs = {true, true, false, false};
        status.extraFunctions[0] = true;
        ASSERT_EQ(program.SendTo("127.0.0.1", device.Port(), BuildStatusDatagram(status)), "");
        ASSERT_TRUE(watched.Receive(kDeadlineMs));
        for (int tick = 0; tick < c.ticksStillOn; ++tick) {
            watched.Tick();
        }
        EXPECT_TRUE(watched.LastStatus()->outputs[0]);
        watched.Tick();
        EXPECT_EQ(watched.LastStatus()->outputs, (std::array<bool, 4>{}));
        EXPECT_EQ(watched.LastStatus()->extraFunctions, (std::array<bool, kExtraFunctions>{}));
        // Empties the test's socket, so the readings of one case do not pile up in front of the
        // next.
        while (program.Receive(0)) {
        }
    }
    EXPECT_NE(out.str().find("watchdog: no status datagram for 10 s, every output off\n"), std::string::npos);
}

TEST_F(KettleEmulatorTest, AStatusEverySecondKeepsTheWatchdogQuietAndZeroSwitchesItOff) {
    for (const std::int64_t watchdog : {std::int64_t{2}, std::int64_t{0}}) {
        options.watchdogSeconds = watchdog;
        KettleEmulator watched(options, device, out);
        StatusDatagram status;
        status.outputs = {true, false, false, false};
        for (int second = 0; second < 30; ++second) {
            // With a watchdog of 2 s a status goes out before each tick. With 0 a single one is
            // sent at the start, and the heater has to stay on through 29 more seconds of silence.
            if (watchdog != 0 || second == 0) {
                ASSERT_EQ(program.SendTo("127.0.0.1", device.Port(), BuildStatusDatagram(status)), "");
                ASSERT_TRUE(watched.Receive(kDeadlineMs));
            }
            watched.Tick();
            ASSERT_TRUE(watched.LastStatus()->outputs[0]) << "watchdog " << watchdog << ", second " << second;
        }
        while (program.Receive(0)) {
        }
    }
    EXPECT_EQ(out.str().find("watchdog:"), std::string::npos);
}

TEST_F(KettleEmulatorTest, BytesThatAreNoStatusChangeNothing) {
    // Starts with C as a status does, but is too short to be one. Receive still returns true,
    // because a datagram did arrive; it is counted among the others and leaves LastStatus empty.
    ASSERT_EQ(program.SendTo("127.0.0.1", device.Port(), "C garbage"), "");
    ASSERT_TRUE(emulator().Receive(kDeadlineMs));
    EXPECT_FALSE(emulator().LastStatus());
    EXPECT_EQ(emulator().OthersReceived(), 1u);
}

// The program's own device link and the emulator over real sockets on
// 127.0.0.1: the form's fake port is bridged to a socket of the test, so
// the program runs on virtual time while the datagrams really travel.
class EmulatorBrew : public DeviceFixture {
protected:
    EmulatorBrew() {
        // Set before ConfigureUdp, so that the link is configured with the loopback address from
        // which the emulator's readings come.
        form.Settings().SetValue(Setting::DeviceAddress, "127.0.0.1");
        form.Link().ConfigureUdp();
        EmulatorOptions options;
        options.inPort = programSocket.Port();
        options.startAt = 2;
        emulator = std::make_unique<KettleEmulator>(options, deviceSocket, out);
    }
    // One second for both: the emulator's reading reaches the program, and
    // the program's next status datagram reaches the emulator.
    void Second() {
        // The order matters: the reading must be with the program before its second runs, so that
        // the status it then sends already answers this reading.
        emulator->Tick();
        const auto reading = programSocket.Receive(kDeadlineMs);
        ASSERT_TRUE(reading);
        Receive(reading->bytes, reading->sender);
        RunSeconds(1);
        // The program sent to the fake port; its newest datagram is copied from there to the
        // emulator's real socket.
        ASSERT_EQ(programSocket.SendTo("127.0.0.1", deviceSocket.Port(), udp.sent.back().bytes), "");
        ASSERT_TRUE(emulator->Receive(kDeadlineMs));
    }

    UdpSocket programSocket{0};
    UdpSocket deviceSocket{0};
    std::ostringstream out;
    std::unique_ptr<KettleEmulator> emulator;
};

TEST_F(EmulatorBrew, ARemoteStartHeatsTheKettleAndTheProgramFollowsItsTemperature) {
    ScriptTheTemperature();
    // No button is pressed here: the start command comes with the emulator's reading of second 2,
    // as set by startAt.
    for (int s = 0; s < 90; ++s) {
        Second();
    }
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    ASSERT_TRUE(emulator->LastStatus());
    EXPECT_EQ(emulator->LastStatus()->processState, ProcessState::Running);
    EXPECT_TRUE(emulator->LastStatus()->outputs[0]) << "the first rest wants heat";
    EXPECT_GT(emulator->Kettle().WaterTemperature(), 22.0);
    // Compared with the probe and not with the water, because the program learns the temperature
    // from the sensor's readings alone.
    EXPECT_NEAR(Raw(), emulator->Kettle().ProbeTemperature(), 0.5);
}

} // namespace
} // namespace maischtakt::test
