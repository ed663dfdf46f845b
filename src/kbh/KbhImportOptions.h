#pragma once

#include <string>

namespace maischtakt {

// The stirrer choices of the KBH page that every imported rest takes over.
struct KbhImportOptions {
    bool stirrerMash = false;
    bool stirrerBoil = false;
    // Stirrer off and on time in seconds, as typed.
    std::string stirrerOff = "0";
    std::string stirrerOn = "99999";
};

} // namespace maischtakt
