#pragma once

#include <string>

namespace maischtakt {

// log/Wachdienst.log: one line for each time the guard switched everything
// off, in Windows-1252 with CR LF as the program's files are.
class GuardReportFile {
public:
    // Appends line to file; a file that cannot be written loses the line,
    // as the guard has no one left to tell.
    static void Append(const std::string& file, const std::string& line);
};

} // namespace maischtakt
