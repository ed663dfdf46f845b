#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/Result.h"

namespace maischtakt {

class RestTable;

// Recipe files (*.rzt): columns 0..11 of every rest, one cell per line, the
// last rest first, Windows-1252 with CR LF. Line 1 is the number of rests,
// line 6 the last rest's "Rührwerk", which must read "Ja" or "Nein".
class RecipeFile {
public:
    // Fills the table from the file. On a damaged, unreadable or oversized
    // file the table is left as one blank rest and the reading fails.
    static Result<void> ReadRecipeFile(const std::filesystem::path& path, RestTable& table);
    // Writes through a temporary file in the same folder that is renamed
    // over the target, so a failed write leaves an existing file intact.
    // Fails as AtomicFile::Replace, with the system's reason.
    static Result<void> WriteRecipeFile(const std::filesystem::path& path, const RestTable& table);

    // More rests than this in line 1 mark a damaged file rather than
    // a request for millions of rows.
    static constexpr int kMaxRests = 1000;
    // Larger files are damaged without being read: kMaxRests rests of 12
    // lines, each of a few hundred bytes at the most, stay below it.
    static constexpr std::uintmax_t kMaxBytes = 4u * 1024u * 1024u;
};

} // namespace maischtakt
