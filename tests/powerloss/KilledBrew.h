#pragma once

#include <cstdint>
#include <filesystem>

#include "core/RecipeFile.h"
#include "core/RestTable.h"
#include "maischtakt-sim/SimulatedBrew.h"
#include "maischtakt-sim/TempInstallDir.h"
#include "platform/AtomicFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"

// The brew that the kill tests cut short: a small kettle, four rests, a
// brewer call after the second.
namespace maischtakt::powerloss {

inline constexpr const char* kBrewRecipe = "Rezepte/Kill.rzt";
inline constexpr int kRestMinutes[] = {6, 2, 5, 6};

inline KettleParameters BrewKettle() {
    KettleParameters kettle;
    kettle.volumeLitres = 10;
    kettle.startC = 35;
    return kettle;
}

inline void LayBrewInstallation(const std::filesystem::path& dir) {
    TempInstallDir::CreateFolders(dir);
    const std::string settings = SettingsFile::FileBytes(SettingsModel());
    // A test folder that cannot be written fails the brew's own checks later.
    static_cast<void>(AtomicFile::Replace(dir / "Setup" / "Standard_Setup.txt", settings));
    static_cast<void>(AtomicFile::Replace(dir / "Setup" / "Setup.txt", settings));
    RestTable table;
    table.SetRowCount(5);
    const struct {
        const char* name;
        const char* temperature;
        const char* type;
        const char* call;
        const char* callText;
    } rests[] = {{"Einmaischen", "40", "Heizrast", "Nein", ""},
                 {"Eiweißrast", "45", "Heizrast", "Ja", "Jod-Probe"},
                 {"Maltoserast", "50", "Heizrast", "Nein", ""},
                 {"Abmaischen", "50", "Zeitrast", "Nein", ""}};
    for (int row = 1; row <= 4; ++row) {
        const auto& rest = rests[row - 1];
        table.InitRestDefaults(row, false);
        table.SetCell(row, RestTable::Name, rest.name);
        table.SetCell(row, RestTable::Temperature, rest.temperature);
        table.SetCell(row, RestTable::Duration, std::to_string(kRestMinutes[row - 1]));
        table.SetCell(row, RestTable::Type, rest.type);
        table.SetCell(row, RestTable::BrewerCall, rest.call);
        table.SetCell(row, RestTable::BrewerCallText, rest.callText);
    }
    table.RenumberRests();
    // A recipe that cannot be written ends the brew as a damaged one.
    static_cast<void>(RecipeFile::WriteRecipeFile(dir / kBrewRecipe, table));
}

// The brewer beside the kettle: presses OK half a minute after a brewer
// call. Step runs 100 ms of the brew and returns the rest whose holding
// time ran in it, 0 for none.
class KettleSideBrewer {
public:
    explicit KettleSideBrewer(SimulatedBrew& brew) : brew_(brew) {}

    int Step() {
        brew_.Step();
        const BrewState& state = brew_.Session().Brew();
        if (state.BrewerCallPending && okDue_ == kNone) {
            okDue_ = brew_.Ms() + kOkAfterMs;
        }
        if (okDue_ != kNone && brew_.Ms() >= okDue_) {
            brew_.PressBrewerCallOk();
            okDue_ = kNone;
        }
        return state.processState == ProcessState::Running && state.RestTimerRunning ? state.CurrentRest : 0;
    }

    static constexpr std::uint64_t kOkAfterMs = 30'000;

private:
    static constexpr std::uint64_t kNone = 0;
    SimulatedBrew& brew_;
    std::uint64_t okDue_ = kNone; // ms of the brew when the brewer presses OK
};

} // namespace maischtakt::powerloss
