#pragma once

#include <string>

namespace maischtakt {

class SqliteDb;

// Where a KBH database of one version keeps what the import reads: the
// columns of the rests and the boil time, the Sud filters, and the table of
// the mash steps (Rasten, or Maischplan from KBH 2.6 on). Below 2005 the
// version names the old columns; a database of such a version that already
// has the new ones instead (the betas of 2004) is read by those.
class KbhSchema {
public:
    // Status filters "Alle", "ungebraut", "gebraut", "unverbraucht", "verbraucht".
    static constexpr int kFilterCount = 5;

    KbhSchema(int version, const SqliteDb& db);

    int Version() const { return version_; }
    // The Sud list of the filter's item index; -1 is "Alle", above 4 "verbraucht".
    std::string SudListSql(int filter) const;
    // Whether the mash-in is a row of its own among the rests (from 2005);
    // before, it is the Sud's EinmaischenTemp.
    bool MashInIsRest() const { return mashInIsRest_; }
    // The mash-in row of the Sud bound to ?1, and its temperature column.
    std::string MashInSql() const;
    std::string MashInTemperatureColumn() const;
    // The rests of the Sud bound to ?1, in the order SQLite returns them.
    std::string RestsSql() const;
    std::string RestNameColumn() const;
    std::string RestTemperatureColumn() const;
    std::string RestDurationColumn() const;
    // The Sud's total boil time in minutes.
    std::string BoilTimeColumn() const;

private:
    std::string RestColumnPrefix() const { return version_ < 2000 ? "Rast" : ""; }

    int version_;
    bool mashPlan_;
    bool mashInIsRest_;
    bool oldBoilColumn_;
};

} // namespace maischtakt
