#pragma once

namespace maischtakt {

// The messages of the KBH page and its imports.
inline constexpr const char* kKbhNoEntry = "Kein Eintrag in DB vorhanden.";
inline constexpr const char* kKbhNoMashIn = "Keine Einmaischtemperatur in DB vorhanden.";
inline constexpr const char* kKbhNotFound = "KBH Datenbank nicht gefunden.";
// Why an import of an empty Sud list fails.
inline constexpr const char* kKbhNoSud = "Der Filter zeigt keinen Sud.";
// Why the program cannot read a KBH database at all.
inline constexpr const char* kKbhLibraryMissing =
    "Der KBH-Import fehlt: die Bibliothek maischtakt-kbh.so ist nicht installiert.";

} // namespace maischtakt
