#pragma once

namespace maischtakt {

// The program in its windowless mode "--guard": the guard of a running
// program's outputs. It reads the program on fd 0, the pipe that the program
// started it with, and switches every output off when the program is gone
// (ProgramGuard). It takes no lock, reads no settings and opens no window.
// It loads the network library at its start, for the Tasmota relays and
// Edimax plugs it may have to switch off: a program that dies must not find
// its guard waiting for a library, or without one.
class GuardApplication {
public:
    // The exit status. libraryFromProgram: the program's library folder, as
    // a path relative to the program's own folder.
    static int Run(int argc, char* argv[], const char* libraryFromProgram);
};

} // namespace maischtakt
