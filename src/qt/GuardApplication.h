#pragma once

namespace maischtakt {

// The program in its windowless mode "--guard": the guard of a running
// program's outputs. It reads the program on fd 0, the pipe that the program
// started it with, and switches every output off when the program is gone
// (ProgramGuard). It takes no lock, reads no settings and opens no window.
class GuardApplication {
public:
    // The exit status.
    static int Run(int argc, char* argv[]);
};

} // namespace maischtakt
