#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace maischtakt {

class SqliteDb;

struct KbhHop {
    // Minutes before the end of the boil, whole; negative after it.
    std::int64_t minutes = 0;
    // Grams with one decimal, as the lists show them; none when erg_Menge
    // or Name cannot be read, for which the hop's time still counts.
    std::optional<std::string> amount;
    std::string name;

    // "20.0 g Magnum" as the brewer-call texts list it; only for a hop
    // with an amount.
    std::string Addition() const { return *amount + " g " + name; }
};

// The hops read before a row's time or kind could not be read, and whether
// one could not.
struct KbhHopList {
    std::vector<KbhHop> hops;
    bool failed = false;
};

// The hop additions of a Sud from Hopfengaben. Only Vorderwuerze 1 is a
// first-wort hop; every other value is an addition during or after the boil.
// An amount that is no number, not finite or more than kMostGrams is one
// that cannot be read.
class KbhHopReader {
public:
    // More hop than a home-brewing kettle holds, in grams.
    static constexpr double kMostGrams = 100000.0;

    // The first-wort hops of the Sud, in the order of its SudID query.
    static KbhHopList FirstWort(const SqliteDb& db, std::int64_t sudId);
    // Its other hops, latest before the end of the boil first.
    static KbhHopList Boil(const SqliteDb& db, std::int64_t sudId);
};

} // namespace maischtakt
