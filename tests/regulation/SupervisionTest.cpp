#include "regulation/RegulationFixture.h"

#include "platform/Timer.h"

namespace maischtakt::test {
namespace {

class SupervisionTest : public RegulationFixture {
protected:
    SupervisionTest() { window[ControlId::AlarmBanner].visible = false; }
    bool BannerShown() { return window[ControlId::AlarmBanner].visible; }
    const std::string& BannerText() { return window[ControlId::AlarmMessage].text; }
};

struct HeaterAlarmCase {
    bool demand;       // heat demanded while the temperature moves
    double reference;  // lowest temperature without demand, highest with it
    const char* limit; // Überschwingungstemperatur or Unterschwingungstemperatur
    double actual;
    const char* message; // nullptr: no alarm
};

class HeaterAlarm : public SupervisionTest, public ::testing::WithParamInterface<HeaterAlarmCase> {};

TEST_P(HeaterAlarm, RaisesExactlyBeyondTheLimit) {
    const HeaterAlarmCase& c = GetParam();
    settings.SetValue(c.demand ? Setting::UndershootLimit : Setting::OvershootLimit, c.limit);
    // A set point far above keeps the heat demand, one below keeps it off.
    StartAt(c.reference, c.demand ? 90 : 40);
    Ticks(2);
    ASSERT_EQ(Heater().HeatDemand(), c.demand);
    SetActual(c.actual);
    Tick();
    if (c.message == nullptr) {
        EXPECT_EQ(brew.processState, ProcessState::Running);
        EXPECT_FALSE(brew.AlarmHold);
        EXPECT_FALSE(BannerShown());
        return;
    }
    EXPECT_EQ(brew.processState, ProcessState::Paused);
    EXPECT_TRUE(brew.AlarmHold);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(BannerText(), c.message);
    // The alarm paused the process within the tick: nothing heats, stirs or cools any more.
    EXPECT_EQ(Out(OutputChannel::Heater), 0);
    EXPECT_EQ(Out(OutputChannel::Stirrer), 0);
    EXPECT_EQ(Out(OutputChannel::Cooling), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, HeaterAlarm,
                         ::testing::Values(HeaterAlarmCase{false, 64.0, "3.0", 67.0, nullptr},
                                           HeaterAlarmCase{false, 64.0, "3.0", 67.1, Supervision::kHeaterStuckOn},
                                           HeaterAlarmCase{false, 64.0, "0.0", 64.1, Supervision::kHeaterStuckOn},
                                           HeaterAlarmCase{true, 70.0, "3.0", 67.0, nullptr},
                                           HeaterAlarmCase{true, 70.0, "3.0", 66.9, Supervision::kHeaterNotHeating},
                                           HeaterAlarmCase{true, 70.0, "4.0", 66.0, nullptr}));

TEST_F(SupervisionTest, TheReferencesFollowTheDemandWhileRunning) {
    StartAt(64.0, 40);
    Tick();
    SetActual(62.0);
    Tick();
    SetActual(64.9);
    Tick();
    EXPECT_FALSE(brew.AlarmHold) << "64.9 is less than 3 K above the lowest 62.0";
    SetActual(65.1);
    Tick();
    EXPECT_EQ(BannerText(), Supervision::kHeaterStuckOn);
}

TEST_F(SupervisionTest, NoAlarmWhileTheProcessIsPausedOrSupervisionIsOff) {
    StartAt(64.0, 40);
    Tick();
    runControl.PauseProcess();
    SetActual(80.0);
    Tick();
    EXPECT_FALSE(BannerShown());
    EXPECT_FALSE(brew.AlarmHold);
    EXPECT_EQ(brew.HeatOnMaximum, 64.0L) << "the references rest while paused";
    StartAt(64.0, 40);
    settings.SetChecked(Setting::SuperviseHeater, false);
    SetActual(80.0);
    Tick();
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(brew.processState, ProcessState::Running);
}

TEST_F(SupervisionTest, TheAlarmHoldsTheOutputsAndPulsesUntilAcknowledged) {
    table.SetCell(1, RestTable::StirrerOff, "0");
    StartAt(64.0, 40);
    Tick();
    ASSERT_EQ(Out(OutputChannel::Stirrer), 1);
    ASSERT_EQ(Out(OutputChannel::Cooling), 1);
    // The alarm starts pulsing in the tick that raised it.
    SetActual(67.5);
    EXPECT_EQ(Runs(OutputChannel::Alarm, 9 + 6 + 9), (std::vector<int>{9, 6, 9}));
    ASSERT_TRUE(brew.AlarmHold);
    EXPECT_EQ(Out(OutputChannel::Stirrer), 0);
    EXPECT_EQ(Out(OutputChannel::Cooling), 0);

    runControl.AcknowledgeAlarm();
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(brew.processState, ProcessState::Running);
    Tick();
    EXPECT_EQ(Out(OutputChannel::Alarm), 0);
    EXPECT_EQ(Out(OutputChannel::Stirrer), 1);
    Ticks(100);
    EXPECT_FALSE(brew.AlarmHold) << "the references start again from the temperature at the OK";
}

TEST_F(SupervisionTest, APauseSwitchesTheOutputsOffAtTheNextTick) {
    table.SetCell(1, RestTable::StirrerOff, "0");
    StartAt(50.0, 63);
    Tick();
    ASSERT_EQ(Out(OutputChannel::Heater), 1);
    runControl.PauseProcess();
    Tick();
    EXPECT_EQ(Out(OutputChannel::Heater), 0);
    EXPECT_EQ(Out(OutputChannel::Stirrer), 0);
}

TEST_F(SupervisionTest, TheSensorWatchdogFiresAMinuteAfterTheLastUsableReading) {
    StartAt(60.0, 60);
    regulation.StartSensorWatchdog();
    // Usable readings every second for half a minute.
    for (int s = 0; s < 30; ++s) {
        RunSeconds(1);
        regulation.StopSensorWatchdog();
        regulation.StartSensorWatchdog();
    }
    // Then readings that are not usable: the watchdog keeps its interval.
    for (int s = 0; s < 59; ++s) {
        RunSeconds(1);
        regulation.StartSensorWatchdog();
    }
    RunSeconds(0.9);
    EXPECT_FALSE(BannerShown());
    RunSeconds(0.1);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(BannerText(), Supervision::kSensorSilent);
    EXPECT_EQ(brew.processState, ProcessState::Paused);

    // It stays on and fires every minute, doing nothing while paused.
    window[ControlId::AlarmMessage].text.clear();
    RunSeconds(120);
    EXPECT_TRUE(regulation.Supervisor().SensorWatchdogRunning());
    EXPECT_EQ(BannerText(), "");
}

// No reading needs to come for the watchdog to watch: the start arms it.
TEST_F(SupervisionTest, EveryStartArmsTheWatchdogWhenTheSensorIsSupervised) {
    for (bool supervised : {true, false}) {
        SCOPED_TRACE(supervised);
        settings.SetChecked(Setting::SuperviseSensor, supervised);
        regulation.StopSensorWatchdog();
        StartAt(60.0, 60);
        RunSeconds(59.9);
        EXPECT_FALSE(BannerShown());
        RunSeconds(0.1);
        EXPECT_EQ(BannerShown(), supervised);
        EXPECT_EQ(brew.AlarmHold, supervised);
        if (supervised) {
            runControl.AcknowledgeAlarm();
        }
        runControl.PauseProcess();
    }
}

// The slider is the temperature then: a sensor that says nothing is no fault.
TEST_F(SupervisionTest, ASilentSensorRaisesNothingWhileTheTemperatureIsSimulated) {
    settings.SetChecked(Setting::SuperviseSensor, true);
    brew.SimulationMode = true;
    StartAt(60.0, 60);
    RunSeconds(130);
    EXPECT_FALSE(BannerShown());
    EXPECT_TRUE(regulation.Supervisor().SensorWatchdogRunning());
    brew.SimulationMode = false;
    RunSeconds(60);
    EXPECT_EQ(BannerText(), Supervision::kSensorSilent) << "measuring again, within a minute";
}

TEST_F(SupervisionTest, BeforeTheFirstReadingNothingHeatsAndNothingIsJudged) {
    brew.SetTemperature = 40;
    runControl.StartProcess();
    outputTick.SetEnabled(true);
    Ticks(10);
    EXPECT_FALSE(Heater().HeatDemand());
    EXPECT_EQ(Out(OutputChannel::Heater), 0);
    // The first reading lies far above any temperature no reading gave; it
    // is where the supervision starts from.
    SetActual(52.0);
    Ticks(3);
    EXPECT_FALSE(brew.AlarmHold) << BannerText();
    SetActual(55.1);
    Tick();
    EXPECT_EQ(BannerText(), Supervision::kHeaterStuckOn);
}

TEST_F(SupervisionTest, TheHeaterWaitsForTheFirstReading) {
    brew.SetTemperature = 90;
    runControl.StartProcess();
    outputTick.SetEnabled(true);
    Ticks(10);
    EXPECT_EQ(Out(OutputChannel::Heater), 0) << "no temperature is no reason to heat";
    SetActual(20.0);
    Tick();
    EXPECT_EQ(Out(OutputChannel::Heater), 1);
}

class HendiBreakTest : public RegulationFixture {
protected:
    // Heat demand at a constant temperature for the given minutes; returns
    // the runs of the heater output.
    std::vector<int> HeatFor(double minutes) {
        brew.SetTemperature = 90;
        SetActual(20.0);
        return Runs(OutputChannel::Heater, static_cast<int>(minutes * 600));
    }
};

TEST_F(HendiBreakTest, AnHourOfHeatingBringsAFiveSecondBreak) {
    StartAt(20.0, 90);
    EXPECT_EQ(HeatFor(65), (std::vector<int>{36000, 50, 2950}));
    EXPECT_TRUE(hendiHourTimer.Enabled());
    EXPECT_FALSE(hendiBreakTimer.Enabled());
}

// The heater decision arms the hour only while the break is wanted at all:
// the same setting that arms it at the start of a process.
TEST_F(HendiBreakTest, HeatingPhasesAfterTheFirstArmTheHourOnlyWithTheBreakSetting) {
    for (bool wanted : {true, false}) {
        settings.SetChecked(Setting::HendiBreak, wanted);
        StartAt(70.0, 63);
        Ticks(6000);
        EXPECT_FALSE(hendiHourTimer.Enabled()) << "disarmed when the demand ended";
        const std::vector<int> runs = HeatFor(61);
        EXPECT_EQ(runs.size(), wanted ? 3u : 1u) << "break wanted: " << wanted;
        if (wanted) {
            EXPECT_EQ(runs[1], 50);
        }
        runControl.PauseProcess();
        Tick();
    }
}

TEST_F(HendiBreakTest, PidRegulationLeavesTheHourAlone) {
    settings.SetValue(Setting::Regulator, "PID-Kontroller");
    StartAt(70.0, 63);
    Tick();
    ASSERT_FALSE(hendiHourTimer.Enabled());
    brew.SetTemperature = 90;
    SetActual(20.0);
    Ticks(10);
    EXPECT_EQ(Heater().Mode(), HeaterMode::Pid);
    EXPECT_FALSE(hendiHourTimer.Enabled());
}

} // namespace
} // namespace maischtakt::test
