/*
 * Turns a database's version and the tables and columns it really has into the SQL and column
 * names for reading it. The constructor settles these choices once; the other methods only pick
 * strings by them and do not touch the database again.
 */
#include "kbh/KbhSchema.h"

#include <algorithm>

#include "kbh/SqliteDb.h"

namespace maischtakt {

// Maischplan counts only when there is no Rasten table. From 2005 on the version alone settles the
// mash-in and boil columns. Below that the columns found decide, and a Sud table with neither boil
// column gets the old name.
KbhSchema::KbhSchema(int version, const SqliteDb& db)
    : version_(version), mashPlan_(!db.HasTable("Rasten") && db.HasTable("Maischplan")),
      mashInIsRest_(version >= 2005 || (!db.HasColumn("Sud", "EinmaischenTemp") && db.HasColumn("Rasten", "Typ"))),
      oldBoilColumn_(version < 2005 &&
                     (db.HasColumn("Sud", "KochdauerNachBitterhopfung") || !db.HasColumn("Sud", "Kochdauer"))) {}

std::string KbhSchema::SudListSql(int filter) const {
    static constexpr const char* kBefore2000[kFilterCount] = {
        "", " WHERE BierWurdeGebraut = 0", " WHERE BierWurdeGebraut = 1", " WHERE BierWurdeVerbraucht = 0",
        " WHERE BierWurdeVerbraucht = 1"};
    static constexpr const char* kFrom2000[kFilterCount] = {"", " WHERE Status = 0", " WHERE Status = 1",
                                                            " WHERE Status = 2", " WHERE Status = 3"};
    // Clamping keeps the index inside both arrays: filter 7 becomes 4, which is "Status = 3" from
    // version 2000 on.
    const auto item = static_cast<std::size_t>(std::clamp(filter, 0, kFilterCount - 1));
    return std::string("SELECT * FROM Sud") + (version_ < 2000 ? kBefore2000 : kFrom2000)[item];
}

std::string KbhSchema::MashInSql() const {
    return mashPlan_ ? "SELECT * FROM Maischplan WHERE SudID = ?1 and Typ = 0"
                     : "SELECT * FROM Rasten WHERE SudID = ?1 and Typ = 0";
}

std::string KbhSchema::MashInTemperatureColumn() const { return mashPlan_ ? "TempRast" : "Temp"; }

std::string KbhSchema::RestsSql() const {
    if (mashPlan_) {
        return "SELECT * FROM Maischplan WHERE SudID = ?1 and Typ <> 0";
    }
    return std::string("SELECT * FROM Rasten WHERE SudID = ?1") + (mashInIsRest_ ? " and Typ = 1" : "");
}

// Version 1999 asks Rasten for "RastName", version 2000 for "Name"; Maischplan has names of its
// own.
std::string KbhSchema::RestNameColumn() const { return mashPlan_ ? "Name" : RestColumnPrefix() + "Name"; }

std::string KbhSchema::RestTemperatureColumn() const { return mashPlan_ ? "TempRast" : RestColumnPrefix() + "Temp"; }

std::string KbhSchema::RestDurationColumn() const { return mashPlan_ ? "DauerRast" : RestColumnPrefix() + "Dauer"; }

std::string KbhSchema::BoilTimeColumn() const { return oldBoilColumn_ ? "KochdauerNachBitterhopfung" : "Kochdauer"; }

} // namespace maischtakt
