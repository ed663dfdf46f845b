#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "brewlog/BrewLogFile.h"
#include "core/BrewState.h"
#include "core/ProcessEnvironment.h"
#include "core/ProcessTimers.h"
#include "core/RestTable.h"
#include "core/RunControl.h"
#include "core/Thermometer.h"
#include "platform/Scheduler.h"
#include "platform/ScriptedDialogs.h"
#include "platform/VirtualClock.h"
#include "regulation/OutputRegulation.h"
#include "settings/InstallDir.h"
#include "settings/SettingsModel.h"
#include "ui/RegulationView.h"
#include "ui/RunControlView.h"
#include "window/WindowState.h"

namespace maischtakt::test {

// The regulation with the state it works on, its timers on a virtual clock
// and the real run control, but no sequencer: a test sets the temperatures,
// the set point and the gradient itself and runs the 100 ms tick.
struct RegulationRig {
    // A window that asks nothing and shows nothing.
    struct QuietEnvironment : ProcessEnvironment {
        void SelectRow(int) override {}
        void LoadSelectedRowIntoEditor() override {}
        void CheckAutomaticModes() override {}
        void ApplyColumnWidthSettings() override {}
        void SaveSettings() override {}
        void BrewLogOpenedOrClosed() override {}
    };

    RegulationRig() {
        settings.SetChecked(Setting::CheckBox32, false); // no brew log
        // The test sets the temperature, no device sends it: the sensor
        // watchdog, which every Start arms, is for its own tests.
        settings.SetChecked(Setting::CheckBox33, false);
        table.SetRowCount(2);
        table.InitRestDefaults(1, false);
        SetRestCells(1, "Ja", "10", "30");
        brew.AlarmPulseDuration = settings.Position(Setting::TrackBar2);
        brew.AlarmPauseDuration = settings.Position(Setting::TrackBar3);
    }

    void SetRestCells(int row, const std::string& stirrer, const std::string& off, const std::string& on) {
        table.SetCell(row, RestTable::Stirrer, stirrer);
        table.SetCell(row, RestTable::StirrerOff, off);
        table.SetCell(row, RestTable::StirrerOn, on);
    }

    // Starts the process at the given temperature, as the Start button does.
    void StartAt(long double actual, int set) {
        thermometer.TakeReading(actual);
        brew.SetTemperature = set;
        runControl.StartProcess();
        ausgabeTimer.SetEnabled(true);
    }
    void StartAt(double actual, int set) { StartAt(static_cast<long double>(actual), set); }
    void SetActual(long double celsius) { thermometer.TakeReading(celsius); }
    void SetActual(double celsius) { SetActual(static_cast<long double>(celsius)); }

    // One regulation tick of 100 ms, with every other timer due on the way.
    void Tick() { scheduler.RunFor(clock, 100); }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            Tick();
        }
    }
    void RunSeconds(double seconds) { scheduler.RunFor(clock, static_cast<std::uint64_t>(seconds * 1000.0 + 0.5)); }

    int Out(OutputChannel channel) { return brew.Output(channel); }

    // The output tick by tick as lengths of equal runs, first run first:
    // {49, 51, 49} is 49 ticks on, 51 off, 49 on (or the other way round,
    // as the first tick's state says).
    std::vector<int> Runs(OutputChannel channel, int ticks) {
        std::vector<int> runs;
        int last = -1;
        for (int i = 0; i < ticks; ++i) {
            Tick();
            const int state = Out(channel);
            if (state == last) {
                ++runs.back();
            } else {
                runs.push_back(1);
                last = state;
            }
        }
        return runs;
    }

    const HeaterControl& Heater() const { return regulation.Heater(); }

    VirtualClock clock;
    Scheduler scheduler{clock};
    ScriptedDialogs dialogs;
    QuietEnvironment environment;
    SettingsModel settings;
    RestTable table;
    BrewState brew;
    Thermometer thermometer{brew};
    WindowState window;
    RunControlView runControlView{window};
    RegulationView regulationView{window};
    BrewLogFile brewLog;
    InstallDir installDir{std::filesystem::temp_directory_path()};

    Timer& ausgabeTimer = scheduler.AddTimer("AusgabeTimer", 100, false, [this] { regulation.AusgabeTimerTimer(); });
    Timer& logTimer = scheduler.AddTimer("LogTimer", 5000, false, [] {});
    Timer& logUpdateTimer = scheduler.AddTimer("LogUpdateTimer", 30000, false, [] {});
    Timer& hendiTimer = scheduler.AddTimer("HendiTimer", 3'600'000, true, [this] { regulation.HendiTimerTimer(); });
    Timer& hendiBreakTimer =
        scheduler.AddTimer("HendiBreakTimer", 5000, false, [this] { regulation.HendiBreakTimerTimer(); });
    Timer& timerTimer = scheduler.AddTimer("TimerTimer", 1000, false, [] {});
    Timer& sensorWatchdog = scheduler.AddTimer("SensorUeberwachungTimer", 60'000, false,
                                               [this] { regulation.SensorUeberwachungTimerTimer(); });
    ProcessTimers timers{ausgabeTimer,    logTimer,   logUpdateTimer, hendiTimer,
                         hendiBreakTimer, timerTimer, sensorWatchdog};
    RunControl runControl{
        {table, brew, runControlView, window.Memo1, settings, clock, dialogs, environment, timers, installDir},
        brewLog};
    OutputRegulation regulation{brew,        table,     regulationView, settings,        runControl,
                                thermometer, scheduler, hendiTimer,     hendiBreakTimer, sensorWatchdog};
};

// A test of its own on one rig.
class RegulationFixture : public ::testing::Test, public RegulationRig {};

} // namespace maischtakt::test
