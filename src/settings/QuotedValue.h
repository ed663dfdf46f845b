#pragma once

#include <string>

namespace maischtakt {

// A value as a settings line carries it. Reading keeps only the last field
// of a line, and a blank or a control character ends a field; a value
// written bare with one of them, or beginning with '"', would come back cut
// ("ab cd" as "cd"), and so would one with a ';'. Such a value is written in
// double quotes, which reading takes whole; every other value stays bare.
std::string QuotedWhereNeeded(std::string value);

} // namespace maischtakt
