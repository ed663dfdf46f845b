/*
 * Appends a report line through a stream that is opened and closed within the call.
 */
#include "devices/GuardReportFile.h"

#include <fstream>

#include "text/Cp1252.h"

namespace maischtakt {

void GuardReportFile::Append(const std::string& file, const std::string& line) {
    // Binary mode keeps CR LF as written; text mode on Windows would turn it into CR CR LF.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << Cp1252::FromUtf8(line) << "\r\n";
}

} // namespace maischtakt
