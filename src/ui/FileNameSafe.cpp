/*
 * Copies a name without the characters listed below, so "A/B: C" gives "AB C"; a name made up only
 * of these becomes empty.
 */
#include "ui/FileNameSafe.h"

#include <string_view>

namespace maischtakt {

std::string FileNameSafe(const std::string& name) {
    std::string safe;
    for (char c : name) {
        if (std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos) {
            safe += c;
        }
    }
    return safe;
}

} // namespace maischtakt
