/*
 * Copies a text and turns line breaks into blanks: "a\r\nb" becomes "a b", while "a\n\nb" keeps
 * two blanks.
 */
#include "text/SingleLine.h"

namespace maischtakt {

std::string SingleLine(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (text[i] == '\r' || text[i] == '\n') {
            line += ' ';
            // Skips the LF of a pair, which would otherwise add a second blank.
            i += crLf ? 1 : 0;
        } else {
            line += text[i];
        }
    }
    return line;
}

} // namespace maischtakt
