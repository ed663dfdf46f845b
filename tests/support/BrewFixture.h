#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/RestTable.h"
#include "support/FakePorts.h"
#include "support/TempDir.h"
#include "ui/MainForm.h"

namespace maischtakt::test {

using Row = std::array<std::string, 11>;

// A rest with the cells of columns 1..11.
inline Row MakeRest(const std::string& name, int temperature, int minutes, const std::string& type,
                    const std::string& brewerCall = "Nein", const std::string& callText = "",
                    const std::string& startExtra = "0", const std::string& endExtra = "0") {
    return {name,
            std::to_string(temperature),
            std::to_string(minutes),
            type,
            "Ja",
            "0",
            "9999",
            brewerCall,
            callText,
            startExtra,
            endExtra};
}

// The whole program without its window: a MainForm on a virtual clock with
// scripted dialogs and an installation folder of its own, filled from the
// project's data files.
class BrewFixture : public ::testing::Test, public FakePorts {
protected:
    BrewFixture() : BrewFixture(0) {}
    // The program started when the kettle PC had been running for that long.
    explicit BrewFixture(std::uint64_t uptimeMs) : FakePorts(kStart, uptimeMs) {
        std::filesystem::copy(MAISCHTAKT_DATA_DIR, dir.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(dir.Path() / "log");
        std::filesystem::create_directories(dir.Path() / "Rezepte");
        std::filesystem::copy_file(dir.Path() / "Setup" / "Standard_Setup.txt", dir.Path() / "Setup" / "Setup.txt");
        form.AttachReaders(kbhDatabase, beerXml);
        formCreated = form.FormCreate();
        // No device sends here: every Start would arm the sensor watchdog,
        // and a minute later its alarm would pause the brew. The tests of
        // the device links switch it on again.
        form.Settings().SetChecked(Setting::SuperviseSensor, false);
    }

    void SetUp() override {
        ASSERT_TRUE(formCreated);
        ASSERT_TRUE(dialogs.questions.empty()) << dialogs.questions.front().text;
    }

    void SetRests(const std::vector<Row>& rests) {
        RestTable& table = form.Table();
        table.SetRowCount(static_cast<int>(rests.size()) + 1);
        for (std::size_t i = 0; i < rests.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            table.SetCell(row, RestTable::Number, std::to_string(row));
            for (int c = 1; c <= 11; ++c) {
                table.SetCell(row, c, rests[i][static_cast<std::size_t>(c - 1)]);
            }
        }
        form.SelectRow(1);
    }

    // The temperature of these tests is scripted, not a kettle that the
    // heater warms: the heater supervision would rightly find a heater that
    // does not heat. Tests of the regulation run on the kettle model instead.
    void ScriptTheTemperature() { form.Settings().SetChecked(Setting::SuperviseHeater, false); }

    // A new reading of the kettle, taken over as it arrives.
    void SetTemperature(double celsius) {
        form.KettleThermometer().TakeReading(static_cast<long double>(celsius));
        form.Temperature().UpdateActualTemperature();
    }
    void RunSeconds(double seconds) { scheduler.RunFor(clock, static_cast<std::uint64_t>(seconds * 1000.0)); }
    void RunMinutes(double minutes) { RunSeconds(minutes * 60.0); }
    void Click(ControlId id) { form.ClickButton(id); }
    // Start, and the first sequencer tick of the run.
    void Start() {
        Click(ControlId::StartButton);
        RunSeconds(0.5);
    }
    const std::string& Cell(int row, int column) const {
        return const_cast<BrewFixture*>(this)->form.Table().Cell(row, column);
    }
    ControlState& Control(ControlId id) { return form.Window()[id]; }
    BrewState& Brew() { return form.Brew(); }

    static inline const DateTime kStart = DateTime::FromCivil(2026, 3, 14, 9, 0, 0);

    TempDir dir;
    MainForm form{clock, scheduler, dialogs, credentials, udp, sound, http, browser, dir.Path()};
    bool formCreated = false;
};

} // namespace maischtakt::test
