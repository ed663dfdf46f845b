#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace maischtakt {

class SqliteDb;

struct KbhHop {
    // Minutes before the end of the boil, whole; negative after it.
    std::int64_t minutes = 0;
    // Grams with one decimal, as the lists show them.
    std::string amount;
    std::string name;

    // "20.0 g Magnum" as the brewer-call texts list it.
    std::string Addition() const { return amount + " g " + name; }
};

// The hops read before a row could not be read, and whether one could not.
struct KbhHopList {
    std::vector<KbhHop> hops;
    bool failed = false;
};

// The hop additions of a Sud from Hopfengaben. Only Vorderwuerze 1 is a
// first-wort hop; every other value is an addition during or after the boil.
class KbhHopReader {
public:
    // The first-wort hops of the Sud, in the order of its SudID query.
    static KbhHopList FirstWort(const SqliteDb& db, std::int64_t sudId);
    // Its other hops, latest before the end of the boil first.
    static KbhHopList Boil(const SqliteDb& db, std::int64_t sudId);
};

} // namespace maischtakt
