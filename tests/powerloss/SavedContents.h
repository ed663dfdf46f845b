#pragma once

#include <string>

#include "core/RestTable.h"
#include "kbh/KbhImportState.h"
#include "regulation/KettleProfile.h"
#include "settings/SettingsModel.h"

// The two contents that the save loop alternates between: different in
// size, so a torn write could never pass for either.
namespace maischtakt::powerloss {

inline constexpr const char* kRecipeName = "Kill.rzt";
inline constexpr const char* kImportStateName = "import/file.txt";
inline constexpr const char* kBrewLogName = "log/Kill.log";
inline constexpr const char* kKettleProfileName = "Setup/Kessel.txt";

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

// A kettle learned over one brew, or over many with approaches to every rest.
inline KettleProfile Profile(int variant) {
    KettleProfile profile;
    const int pieces = variant == 0 ? 2 : 20;
    for (int piece = 0; piece < pieces; ++piece) {
        profile.AddRate(KettleProfile::Rate::Heating, 20.5 + 4 * piece, 1.5 - 0.01 * piece, 5);
        profile.AddApproach({50.5 + piece, 2, 3.25, piece % 2 == 0, 0.5});
    }
    profile.AddLag(0.25, 1);
    profile.CountBrew(10.0 * pieces);
    return profile;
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
