#pragma once

#include <string>

namespace maischtakt {

// A KBH rest name up to its first blank: "Maltoserast (60°-65°)" is "Maltoserast".
inline std::string KbhRestName(const std::string& name) { return name.substr(0, name.find(' ')); }

} // namespace maischtakt
