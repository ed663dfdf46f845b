#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace maischtakt {

class Dialogs;
class KbhQuery;
struct KbhHop;
struct KbhHopList;
class KbhSchema;
class SqliteDb;

// The text of "Maische-Plan": mash-in, rests, boil time, first-wort hops,
// hop additions and post-isomerisation of one Sud. A section that cannot be
// read shows its message and ends; the sections after it still run.
class KbhPreview {
public:
    // sud is the Sud list standing on the selected Sud.
    KbhPreview(const SqliteDb& db, const KbhSchema& schema, const KbhQuery& sud, std::int64_t sudId, Dialogs& dialogs)
        : db_(db), schema_(schema), sud_(sud), sudId_(sudId), dialogs_(dialogs) {}

    // Builds on lines: the mash-in replaces them, every other section
    // appends.
    void Build(std::vector<std::string>& lines);

private:
    void MashIn(std::vector<std::string>& lines);
    void Rests(std::vector<std::string>& lines);
    void BoilTime(std::vector<std::string>& lines);
    void FirstWortHops(std::vector<std::string>& lines);
    void HopAdditions(std::vector<std::string>& lines);
    void PostIsomerisation(std::vector<std::string>& lines);
    // One line per hop: what time() writes first, then "20.0 g - Magnum".
    void HopLines(const KbhHopList& list, const std::function<std::string(const KbhHop&)>& time,
                  std::vector<std::string>& lines);

    const SqliteDb& db_;
    const KbhSchema& schema_;
    const KbhQuery& sud_;
    std::int64_t sudId_;
    Dialogs& dialogs_;
    // Total boil time in whole minutes; 0 until read.
    std::int64_t boilMinutes_ = 0;
};

} // namespace maischtakt
