/*
 * Loads and saves the KBH page's choices as seven lines of Windows-1252 text. Lines are known by
 * position alone, so Read's indices and Write's list have to keep the same order.
 */
#include "kbh/KbhImportState.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/AtomicFile.h"
#include "text/Cp1252.h"
#include "text/NumberText.h"

namespace maischtakt {

namespace {

constexpr const char* kTrue = "TRUE";
constexpr std::size_t kLines = 7;

} // namespace

Result<KbhImportState> KbhImportState::Read(const std::filesystem::path& file) {
    // Binary mode leaves the CR of each CRLF in the line, so it is removed below.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Failed{"Datei nicht lesbar: " + file.string()};
    }
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < kLines && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(Cp1252::ToUtf8(line));
    }
    // Fills up a short file with empty lines, so indices 0 to 6 exist.
    lines.resize(kLines);
    KbhImportState state;
    state.databasePath = lines[0];
    state.carriedFolder = lines[1];
    // Only the exact text TRUE sets a check box; "true" or an empty line clears it.
    state.stirrerMash = lines[2] == kTrue;
    state.stirrerBoil = lines[3] == kTrue;
    state.stirrerOff = lines[4];
    state.stirrerOn = lines[5];
    state.filter = ParseInteger(lines[6]).value_or(0);
    return state;
}

Result<void> KbhImportState::Write(const std::filesystem::path& file) const {
    std::ostringstream text;
    for (const std::string& line :
         {databasePath, carriedFolder, std::string(stirrerMash ? kTrue : "FALSE"),
          std::string(stirrerBoil ? kTrue : "FALSE"), stirrerOff, stirrerOn, std::to_string(filter)}) {
        text << Cp1252::FromUtf8(line) << "\r\n";
    }
    return AtomicFile::Replace(file, text.str());
}

} // namespace maischtakt
