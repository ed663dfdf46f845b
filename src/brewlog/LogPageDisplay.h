#pragma once

#include "brewlog/LogRange.h"

namespace maischtakt {

// How the page "Log Auswertung" shows where the brewer can move the drawn
// range and whether the live view follows the log being written.
class LogPageDisplay {
public:
    virtual ~LogPageDisplay() = default;
    virtual void ShowRangeMoves(const LogRange::Buttons& allowed) = 0;
    virtual void ShowAutoUpdate(bool on) = 0;
};

} // namespace maischtakt
