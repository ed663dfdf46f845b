#pragma once

#include <ostream>

#include "settings/Setting.h"
#include "settings/SettingDefs.h"

namespace maischtakt {

// Test messages name a setting by its control, as the window does.
inline std::ostream& operator<<(std::ostream& out, Setting setting) { return out << SettingDefs::Of(setting).control; }

} // namespace maischtakt
