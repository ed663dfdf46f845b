#pragma once

#include <string>

#include "core/RestTable.h"
#include "kbh/KbhImportState.h"
#include "settings/SettingsModel.h"

// The two contents that the save loop alternates between: different in
// size, so a torn write could never pass for either.
namespace maischtakt::powerloss {

inline constexpr const char* kRecipeName = "Kill.rzt";
inline constexpr const char* kImportStateName = "import/file.txt";
inline constexpr const char* kBrewLogName = "log/Kill.log";

inline void FillSettings(SettingsModel& model, int variant) {
    model.SetValue(Setting::KettleName, variant == 0 ? "Kessel A" : "Kessel B mit einem viel längeren Namen");
    model.SetValue(Setting::EdimaxHeaterUser, variant == 0 ? "admin" : "brauer");
}

inline KbhImportState ImportState(int variant) {
    if (variant == 0) {
        return {"/home/brauer/kb_daten.sqlite", "", false, false, "0", "99999", 0};
    }
    return {"/home/brauer/Brauen/KBH/Datenbanken/kb_daten-2026.sqlite", "C:\\KBH", true, true, "30", "120", 3};
}

inline RestTable Recipe(int variant) {
    RestTable table;
    const int rests = variant == 0 ? 2 : 40;
    table.SetRowCount(rests + 1);
    for (int row = 1; row <= rests; ++row) {
        table.InitRestDefaults(row, false);
        table.SetCell(row, 1, "Rast " + std::to_string(row) + (variant == 0 ? "" : " mit langem Namen"));
    }
    table.RenumberRests();
    return table;
}

} // namespace maischtakt::powerloss
