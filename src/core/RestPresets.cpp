/*
 * Holds the fixed list of standard rests and turns an entry into the text cells of a table row.
 * All() builds the list on its first call and hands out the same array from then on, so references
 * into it stay valid. The entries are filled by position, so their values must follow the field
 * order of RestPreset, and the first kMashCount of them must remain the mash rests.
 */
#include "core/RestPresets.h"

namespace maischtakt {

const std::array<RestPreset, RestPresets::kCount>& RestPresets::All() {
    static const std::array<RestPreset, kCount> presets = {{
        {"Einmaischen (35-67°C) - Daten übernehmen", "Einmaischen", "59", "0", "Heizrast", "Ja", "0", "9999", "Ja",
         "Malz einfüllen!"},
        {"Gummirast (35-40°C) - Daten übernehmen", "Gummirast", "38", "60", "Heizrast", "Ja", "0", "9999", "Nein", ""},
        {"Weizenrast (45°C) - Daten übernehmen", "Weizenrast", "45", "15", "Heizrast", "Ja", "0", "9999", "Nein", ""},
        {"Eiweißrast (57°C) - Daten übernehmen", "Eiweißrast", "57", "10", "Heizrast", "Ja", "0", "9999", "Nein", ""},
        {"Maltoserast (60-65°C) - Daten übernehmen", "Maltoserast", "63", "35", "Heizrast", "Ja", "0", "9999", "Nein",
         ""},
        {"Kombirast (66-69°C) - Daten übernehmen", "Kombirast", "67", "60", "Heizrast", "Ja", "0", "9999", "Nein", ""},
        {"Verzuckerungsrast  (70-75°C) - Daten übernehmen", "Verzuckerungsrast", "72", "20", "Heizrast", "Ja", "0",
         "9999", "Nein", ""},
        {"Abmaischen (78°C) - Daten übernehmen", "Abmaischen", "78", "0", "Heizrast", "Ja", "0", "9999", "Ja",
         "Maischeprogramm abgeschlossen"},
        {"Vorderwürzhopfung - Daten übernehmen", "Vorderwürzhopfung", nullptr, "0", "Zeitrast", "Nein", "0", "0", "Ja",
         "Hopfen zugeben"},
        {"Kochtemperatur - Daten übernehmen", "Kochtemperatur", nullptr, "0", "Heizrast", "Nein", "0", "0", "Nein", ""},
        {"Hopfengabe - Daten übernehmen", "Hopfengabe", nullptr, "20", "Zeitrast", "Nein", "0", "0", "Ja",
         "Hopfen zugeben"},
        {"Restkochzeit - Daten übernehmen", "Restkochzeit", nullptr, "20", "Zeitrast", "Nein", "0", "0", "Ja",
         "Kochvorgang beendet"},
        {"Isomerisierung - Daten übernehmen", "Isomerisierung", "78", "15", "Zeitrast", "Nein", "0", "0", "Ja",
         "Brauprozess beendet"},
    }};
    return presets;
}

// Element i belongs in table column i + 1, since column 0 holds the rest's number. The caption is
// left out. The two closing "0" cells are Start-ZF and End-ZF, where 0 switches nothing.
std::array<std::string, 11> RestPresets::Cells(const RestPreset& preset, std::string_view boilTemperature) {
    return {preset.name,
            preset.temperature != nullptr ? std::string(preset.temperature) : std::string(boilTemperature),
            preset.duration,
            preset.type,
            preset.stirrer,
            preset.stirrerOff,
            preset.stirrerOn,
            preset.brewerCall,
            preset.brewerCallText,
            "0",
            "0"};
}

} // namespace maischtakt
