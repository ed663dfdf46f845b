#pragma once

#include <string>

namespace maischtakt {

// The name without the characters that cannot stand in a file name
// (\ / : * ? " < > |): an imported recipe's name names its brew log and is
// proposed when it is saved.
std::string FileNameSafe(const std::string& name);

} // namespace maischtakt
