/*
 * Runs the form in a device fixture and reads back what it sends over UDP, to check what the
 * device is told about process, temperature and outputs. Each test sets a state through button
 * clicks or the Brew() fields, lets RunSeconds pass so that the send tick comes round, and then
 * looks at the newest entry in udp.sent. LastStatus parses that entry, and StatusesOver collects
 * one parsed status a second; a single test compares raw bytes instead.
 */
#include "devices/DeviceFixture.h"
#include "devices/StatusDatagram.h"

namespace maischtakt::test {
namespace {

class SendTickTest : public DeviceFixture {
protected:
    StatusDatagram LastStatus() {
        EXPECT_FALSE(udp.sent.empty());
        // The expectation above records a failure but does not leave the function, so an empty
        // list is replaced by an empty string: back() on an empty container is undefined.
        const auto status = ParseStatusDatagram(udp.sent.empty() ? std::string() : udp.sent.back().bytes);
        EXPECT_TRUE(status);
        // A datagram that does not parse gives a default status, so the test goes on to its other
        // checks without reading an empty optional.
        return status.value_or(StatusDatagram{});
    }
    bool On(const StatusDatagram& status, OutputChannel channel) {
        return status.outputs[static_cast<std::size_t>(channel)];
    }
    // Each status datagram of the next seconds.
    std::vector<StatusDatagram> StatusesOver(int seconds) {
        std::vector<StatusDatagram> statuses;
        for (int s = 0; s < seconds; ++s) {
            RunSeconds(1);
            statuses.push_back(LastStatus());
        }
        return statuses;
    }
};

TEST_F(SendTickTest, TheStatusGoesToTheDeviceOnceASecondFromStartUpOnWithTheRawTemperature) {
    SetRaw(64.0);
    form.ClickButton(ControlId::SimulationButton); // simulation
    form.Temperature().OnSimulationSliderMoved(655);
    // Three and a half seconds hold three ticks; the extra half keeps the count clear of a tick
    // falling right on the end.
    RunSeconds(3.5);
    ASSERT_EQ(udp.sent.size(), 3u);
    EXPECT_EQ(udp.sent[0].address, "192.168.178.255");
    EXPECT_EQ(udp.sent[0].port, 5000);
    const StatusDatagram status = LastStatus();
    EXPECT_EQ(status.processState, ProcessState::Stopped);
    EXPECT_DOUBLE_EQ(static_cast<double>(status.rawTemperature), 64.0) << "not the simulated 65.5";
}

TEST_F(SendTickTest, AHeaterInAusStaysOffAlthoughTheRegulationWantsHeat) {
    ScriptTheTemperature();
    SetRaw(20.0);
    Start();
    RunSeconds(2);
    ASSERT_TRUE(On(LastStatus(), OutputChannel::Heater)) << "the first rest wants heat";
    // One click takes the heater from following the regulation to Aus. A second click would take
    // it to An, as the tests below use it.
    Click(ControlId::HeaterModeButton);
    for (const StatusDatagram& status : StatusesOver(5)) {
        EXPECT_FALSE(On(status, OutputChannel::Heater));
        EXPECT_EQ(Control(ControlId::HeaterPicture).picture, "Graphics/Feuer-aus.bmp");
    }
    EXPECT_FALSE(form.Dispatch().SendNow(OutputChannel::Heater)) << "sent at the change, not on every tick";
}

TEST_F(SendTickTest, AStirrerInAnIsReportedOnWhileTheProcessIsStopped) {
    Click(ControlId::StirrerModeButton);
    Click(ControlId::StirrerModeButton);
    for (const StatusDatagram& status : StatusesOver(5)) {
        EXPECT_TRUE(On(status, OutputChannel::Stirrer));
        EXPECT_EQ(Control(ControlId::StirrerPicture).picture, "Graphics/Ruehrwerk-ein.bmp");
    }
}

TEST_F(SendTickTest, ExtraFunctionsGoOutAsTheirModesSay) {
    // Function 3 is on through the process flag with its mode button untouched, function 9 through
    // its mode with the flag untouched, so the datagram has to combine both sources.
    Brew().ExtraFunctionActive[3] = true;
    Click(ControlId::ExtraFunction9ModeButton);
    Click(ControlId::ExtraFunction9ModeButton); // extra function 9 An
    RunSeconds(1);
    const std::string& bytes = udp.sent.back().bytes;
    EXPECT_EQ(bytes[6], '\x20');
    EXPECT_EQ(bytes[7], '\x02');
}

TEST_F(SendTickTest, TheAlarmSoundFollowsABrewerCallAndAMissingSoundIsToldOnce) {
    ScriptTheTemperature();
    SetRaw(20.0);
    Start();
    sound.failure = "Keine Audioausgabe vorhanden";
    // The result is dropped: the call takes the lines written so far, so that the one at the end
    // holds just what the alarm added.
    NewLines();
    Brew().BrewerCallPending = true;
    bool alarmShown = false;
    // One second with the alarm picture is enough, because the test does not fix at which tick it
    // appears.
    for (int s = 0; s < 10; ++s) {
        RunSeconds(1);
        alarmShown = alarmShown || Control(ControlId::AlarmPicture).picture == "Graphics/Alarm-ein.bmp";
    }
    EXPECT_TRUE(alarmShown);
    EXPECT_EQ(sound.calls.front(), "play alarm.wav");
    EXPECT_EQ(NewLines(), std::vector<std::string>{"Alarmton nicht hörbar: Keine Audioausgabe vorhanden"});
}

TEST_F(SendTickTest, ClosingSendsEverythingOffAlsoWhatWasForcedOn) {
    Click(ControlId::HeaterModeButton);
    Click(ControlId::HeaterModeButton); // heater An
    Click(ControlId::ExtraFunction1ModeButton);
    Click(ControlId::ExtraFunction1ModeButton); // extra function 1 An
    // The heater and function 1 are on by mode and function 2 by the process, so closing has to
    // override both.
    Brew().ExtraFunctionActive[2] = true;
    RunSeconds(1);
    ASSERT_TRUE(On(LastStatus(), OutputChannel::Heater));
    dialogs.answers = {DialogAnswer::Yes};
    ASSERT_TRUE(form.FormCloseQuery());
    // No time passes after FormCloseQuery, so this datagram was sent by the closing itself and not
    // by a later tick.
    const StatusDatagram status = LastStatus();
    EXPECT_EQ(status.outputs, (std::array<bool, 4>{}));
    EXPECT_EQ(status.extraFunctions, (std::array<bool, 10>{}));
}

} // namespace
} // namespace maischtakt::test
