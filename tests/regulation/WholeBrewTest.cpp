/*
 * Drives the program through simulated brews in 100 ms steps and checks heating, stirring, rests,
 * brewer calls and alarms. In a step of BrewFor the program runs first, the kettle then lives
 * through the same 0.1 s with the outputs just set, and its reading goes back on full seconds.
 * After that the test's check looks at the result, and a waiting brewer call is answered.
 * StartBrew has to come first, because it creates the kettle the other helpers use.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/KettleModel.h"
#include "regulation/Supervision.h"
#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

// Whole brews of the program on the kettle model. The kettle plays the
// controller device: it heats while the program's heater output is on and
// sends the probe's reading once a second, feeding the sensor watchdog. The
// brewer answers every brewer call at once.
class WholeBrewTest : public BrewFixture {
protected:
    WholeBrewTest() { form.Settings().SetChecked(Setting::SuperviseSensor, true); }

    using TickCheck = std::function<void(long double actualBefore)>;

    // The first reading goes in before the start, so the brew begins with a temperature; as the
    // process is not Running yet, it does not arm the watchdog. A failed ASSERT leaves just this
    // helper, and the test goes on.
    void StartBrew(const KettleParameters& parameters = {}) {
        kettle.emplace(parameters);
        SendReading();
        RunSeconds(2);
        Click(ControlId::StartButton);
        ASSERT_EQ(Brew().processState, ProcessState::Running);
    }

    // 100 ms steps until the process stops or the time is up; false on time-out.
    bool BrewFor(double seconds, const TickCheck& check = {}) {
        const auto steps = static_cast<int>(seconds * 10 + 0.5);
        for (int step = 0; step < steps; ++step) {
            const long double actualBefore = Brew().ActualTemperature;
            RunSeconds(0.1);
            const BrewState& brew = Brew();
            kettle->Step(0.1, heaterStuckOn || brew.Outputs[0] != 0, brew.Outputs[2] != 0);
            // Comes true in one step out of ten, as long as the clock stays on multiples of 100
            // ms.
            if (clock.ElapsedMs() % 1000 == 0 && sending) {
                SendReading();
            }
            if (check) {
                check(actualBefore);
            }
            if (brew.BrewerCallPending && Control(ControlId::BrewerCallBanner).visible) {
                calls.push_back(Control(ControlId::BrewerCallMessage).text);
                Click(ControlId::BrewerCallOkButton);
            }
            if (brew.processState == ProcessState::Stopped) {
                return true;
            }
        }
        return false;
    }

    void SendReading() {
        form.KettleThermometer().TakeReading(static_cast<long double>(kettle->Reading()));
        // Stopping and starting again makes the watchdog count its wait from this reading. Outside
        // a running brew it stays stopped.
        form.Regulation().StopSensorWatchdog();
        if (form.Settings().Checked(Setting::SuperviseSensor) && Brew().processState == ProcessState::Running) {
            form.Regulation().StartSensorWatchdog();
        }
    }

    int Heater() { return Brew().Output(OutputChannel::Heater); }

    std::optional<KettleModel> kettle;
    bool heaterStuckOn = false;
    bool sending = true;
    std::vector<std::string> calls;
};

class StandardRecipe : public WholeBrewTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StandardRecipe, RunsToItsEndOnTheDefaultKettle) {
    form.Settings().SetValue(Setting::Regulator, GetParam());
    std::vector<int> heldAt;
    bool alarm = false;
    bool heatedAtTarget = false;
    bool stirrerIdle = false;
    bool stirredAfterTheLastRest = false;
    bool regulated = false;
    bool previousHolding = false;
    StartBrew();
    // The flags gather what happens over up to 144,000 steps and are judged once after the run, so
    // a broken rule gives one failure instead of thousands.
    const bool stopped = BrewFor(4 * 3600, [&](long double actualBefore) {
        const BrewState& brew = Brew();
        alarm = alarm || brew.AlarmHold;
        if (brew.processState != ProcessState::Running) {
            return;
        }
        // The regulation tick saw the reading from before this step.
        heatedAtTarget = heatedAtTarget || (Heater() == 1 && actualBefore >= brew.SetTemperature);
        const bool stirring = brew.Outputs[1] == 1;
        // Rests count from 1, so a number above RestCount means the last rest is over and the
        // stirrer has to stand still.
        if (brew.CurrentRest > form.Table().RestCount()) {
            stirredAfterTheLastRest = stirredAfterTheLastRest || stirring;
        } else if (regulated) {
            stirrerIdle = stirrerIdle || !stirring;
        }
        // Set at the end of the step, so the stirrer is first demanded one step after a set
        // temperature appears.
        regulated = brew.SetTemperature > 0;
        // Catches the step in which the rest timer starts, so a rest enters heldAt once and its
        // temperature is compared at that moment.
        if (brew.RestTimerRunning && !previousHolding) {
            EXPECT_GE(brew.ActualTemperature, brew.SetTemperature) << "rest " << brew.CurrentRest;
            heldAt.push_back(brew.CurrentRest);
        }
        previousHolding = brew.RestTimerRunning;
    });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(heldAt, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(calls, (std::vector<std::string>{"Malz einfüllen!", "Maischeprogramm abgeschlossen"}));
    EXPECT_EQ(Control(ControlId::BrewerCallMessage).text, "Brauvorgang wurde beendet - mit OK fortsetzen!");
    EXPECT_FALSE(alarm);
    EXPECT_FALSE(heatedAtTarget) << "the heater is never on at or above the set temperature";
    EXPECT_FALSE(stirrerIdle) << "every rest stirs continuously";
    EXPECT_FALSE(stirredAfterTheLastRest);
    RunSeconds(1);
    EXPECT_EQ(Brew().Outputs, (std::array<int, 4>{0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(BothRegulators, StandardRecipe, ::testing::Values("Manuell Parametrierung", "PID-Kontroller"));

TEST_F(WholeBrewTest, NearTheTargetTheHeaterPulsesInBand2) {
    SetRests({MakeRest("Maltoserast", 63, 5, "Heizrast")});
    KettleParameters big;
    big.volumeLitres = 60; // slow enough for the gradient limit to stay out of the way
    big.startC = 50;
    std::vector<int> runs;
    int last = -1;
    StartBrew(big);
    BrewFor(3600, [&](long double) {
        // Leading off steps are skipped, so runs[0] is an on run, odd indexes are off and even
        // ones on. Nothing is counted while the rest timer runs.
        if (Brew().RestTimerRunning || (last == -1 && Heater() == 0)) {
            return;
        }
        if (Heater() == last) {
            ++runs.back();
        } else {
            runs.push_back(1);
            last = Heater();
        }
    });
    ASSERT_GE(runs.size(), 8u);
    // The first run is the continuous heating up to 61 °C, the last one is cut
    // short by reaching 63 °C; in between 5 s on, 5 s off.
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
        // An off run of 51 steps and an on run of 49 make 100 steps, a period of 10 s.
        EXPECT_EQ(runs[i], i % 2 == 1 ? 51 : 49) << "run " << i;
    }
}

TEST_F(WholeBrewTest, AStuckHeaterRelayRaisesTheAlarmAndPausesTheBrew) {
    SetRests({MakeRest("Maltoserast", 63, 30, "Heizrast")});
    heaterStuckOn = true;
    StartBrew();
    std::vector<int> alarmStates;
    BrewFor(3600, [&](long double) {
        if (Brew().AlarmHold) {
            alarmStates.push_back(Brew().Output(OutputChannel::Alarm));
        }
        if (alarmStates.size() == 20) {
            heaterStuckOn = false;
            Click(ControlId::AlarmOkButton);
        }
    });
    ASSERT_GE(alarmStates.size(), 20u);
    EXPECT_EQ(Control(ControlId::AlarmMessage).text, Supervision::kHeaterStuckOn);
    // Both values must occur, which shows that the alarm output switches on and off during the
    // hold.
    EXPECT_NE(std::count(alarmStates.begin(), alarmStates.end(), 1), 0);
    EXPECT_NE(std::count(alarmStates.begin(), alarmStates.end(), 0), 0);
    EXPECT_EQ(Brew().processState, ProcessState::Running) << "the OK resumes the brew";
    EXPECT_FALSE(Control(ControlId::AlarmBanner).visible);
}

TEST_F(WholeBrewTest, AHeaterThatDoesNotHeatRaisesTheAlarm) {
    SetRests({MakeRest("Maltoserast", 63, 30, "Heizrast")});
    KettleParameters dead;
    dead.heaterPowerW = 0;
    dead.startC = 60;
    StartBrew(dead);
    BrewFor(3600, [&](long double) {
        if (Brew().AlarmHold) {
            // From 60 °C the reading has to fall by more than 3 °C, but by no more than 3.2 °C,
            // before the alarm.
            EXPECT_LT(Brew().ActualTemperature, 57.0L);
            EXPECT_GE(Brew().ActualTemperature, 56.8L);
            // Freezes the reading at the alarm; the kettle goes on cooling and would leave the
            // checked range in later steps.
            sending = false;
        }
    });
    EXPECT_EQ(Brew().processState, ProcessState::Paused);
    EXPECT_EQ(Control(ControlId::AlarmMessage).text, Supervision::kHeaterNotHeating);
    EXPECT_EQ(Heater(), 0);
}

TEST_F(WholeBrewTest, ASilentSensorRaisesTheAlarmAMinuteAfterItsLastReading) {
    SetRests({MakeRest("Maltoserast", 63, 30, "Heizrast")});
    StartBrew();
    BrewFor(300);
    sending = false;
    const std::uint64_t lastReading = clock.ElapsedMs() / 1000 * 1000;
    BrewFor(59);
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    BrewFor(2);
    EXPECT_EQ(Brew().processState, ProcessState::Paused);
    EXPECT_EQ(Control(ControlId::AlarmMessage).text, Supervision::kSensorSilent);
    // A pause does not end BrewFor, so the two calls take 61 s together; the bound holds if the
    // silence began on a full second.
    EXPECT_LE(clock.ElapsedMs() - lastReading, 61'000u);
}

} // namespace
} // namespace maischtakt::test
