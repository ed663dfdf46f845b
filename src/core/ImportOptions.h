#pragma once

#include <string>

namespace maischtakt {

// The stirrer choices of the KBH page that every imported rest takes over,
// whether it comes from a KBH database or from another program's recipe file.
struct ImportOptions {
    bool stirrerMash = false;
    bool stirrerBoil = false;
    // Stirrer off and on time in seconds, as typed.
    std::string stirrerOff = "0";
    std::string stirrerOn = "99999";
};

} // namespace maischtakt
