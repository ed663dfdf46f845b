#pragma once

#include <string>

#include "devices/GuardPlan.h"

namespace maischtakt {

// One message on the pipe between the program and its guard. The program
// says Hello first, then the Plan whenever it changes, Alive once a second
// and Closed when it ends cleanly; the guard answers only SwitchedOff, when
// it has switched everything off behind a program that hangs.
struct GuardMessage {
    enum class Kind { Hello, Plan, Alive, Closed, SwitchedOff };

    Kind kind = Kind::Alive;
    // Hello: the version of the pipe's language that the program speaks.
    int version = 0;
    GuardPlan plan;
    // SwitchedOff: why, in German, for the program's message log.
    std::string reason;

    friend bool operator==(const GuardMessage&, const GuardMessage&) = default;
};

} // namespace maischtakt
