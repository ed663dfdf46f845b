#pragma once

#include <string>

namespace maischtakt {

class Dialogs;

// Field checks run when the brewer leaves a numeric field. They return the
// text the field shows afterwards and tell the brewer, with an information
// message, when a fallback had to be put in.

// An empty field becomes "0"; a whole number is rewritten plainly ("007"
// gives "7"); other text gives the fallback and "Unerlaubtes Zeichen!"; a
// value outside [minimum, maximum] gives the fallback and "Unerlaubte Wert!".
std::string ValidateIntegerEdit(const std::string& text, long minimum, long maximum, const std::string& fallback,
                                Dialogs& dialogs);

// The same for decimal numbers with "." as separator, rewritten with four
// decimals ("1.5" gives "1.5000").
std::string ValidateDecimalEdit(const std::string& text, const std::string& fallback, double minimum, double maximum,
                                Dialogs& dialogs);

} // namespace maischtakt
