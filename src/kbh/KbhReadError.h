#pragma once

#include <exception>

namespace maischtakt {

// A value that cannot be read as asked: a missing column, a text where a
// number belongs, no row where one is read. It ends one step of a preview or
// an import, which then shows its own message; the next step still runs.
class KbhReadError : public std::exception {
public:
    const char* what() const noexcept override { return "KBH value cannot be read"; }
};

} // namespace maischtakt
