/*
 * Reads the version text from the first row of Global and parses it only when Number is asked for,
 * so a bad version shows up there and not in Read.
 */
#include "kbh/KbhVersion.h"

#include <stdexcept>

#include "kbh/KbhQuery.h"
#include "kbh/KbhReadError.h"
#include "kbh/SqliteDb.h"
#include "text/NumberText.h"

namespace maischtakt {

void KbhVersion::Read(const SqliteDb& db) {
    if (!db.HasTable("Global")) {
        return;
    }
    KbhQuery global(db, "SELECT * FROM Global");
    try {
        text_ = global.Next() ? global.Text("db_Version") : std::string();
    } catch (const KbhReadError&) {
        // An unreadable column replaces the version kept from an earlier database.
        text_ = std::string();
    }
}

int KbhVersion::Number() const {
    const auto number = text_ ? ParseInteger(*text_) : std::nullopt;
    if (!number) {
        throw std::runtime_error("Datenbankversion unbekannt (Global.db_Version)");
    }
    return *number;
}

} // namespace maischtakt
