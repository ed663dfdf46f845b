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
        settings.SetChecked(Setting::WriteBrewLog, false); // no brew log
        // The test sets the temperature, no device sends it: the sensor
        // watchdog, which every Start arms, is for its own tests.
        settings.SetChecked(Setting::SuperviseSensor, false);
        table.SetRowCount(2);
        table.InitRestDefaults(1, false);
        SetRestCells(1, "Ja", "10", "30");
        brew.AlarmPulseDuration = settings.Position(Setting::AlarmPulseDuration);
        brew.AlarmPauseDuration = settings.Position(Setting::AlarmPauseDuration);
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
        outputTick.SetEnabled(true);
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

    Timer& outputTick = scheduler.AddTimer("OutputTick", 100, false, [this] { regulation.OnOutputTick(); });
    Timer& logTick = scheduler.AddTimer("LogTick", 5000, false, [] {});
    Timer& logUpdateTick = scheduler.AddTimer("LogUpdateTick", 30000, false, [] {});
    Timer& hendiHourTimer = scheduler.AddTimer("HendiHourTimer", 3'600'000, true, [this] { regulation.OnHendiHour(); });
    Timer& hendiBreakTimer =
        scheduler.AddTimer("HendiBreakTimer", 5000, false, [this] { regulation.OnHendiBreakOver(); });
    Timer& timedStartTimer = scheduler.AddTimer("TimedStartTimer", 1000, false, [] {});
    Timer& sensorWatchdog =
        scheduler.AddTimer("SensorWatchdog", 60'000, false, [this] { regulation.OnSensorWatchdog(); });
    ProcessTimers timers{outputTick,      logTick,         logUpdateTick, hendiHourTimer,
                         hendiBreakTimer, timedStartTimer, sensorWatchdog};
    RunControl runControl{
        {table, brew, runControlView, window.messageLog, settings, clock, dialogs, environment, timers, installDir},
        brewLog};
    OutputRegulation regulation{brew,        table,     regulationView, settings,        runControl,
                                thermometer, scheduler, hendiHourTimer, hendiBreakTimer, sensorWatchdog};
};

// A test of its own on one rig.
class RegulationFixture : public ::testing::Test, public RegulationRig {};

} // namespace maischtakt::test
