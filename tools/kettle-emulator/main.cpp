/*
 * Parses the arguments, binds the status port and hands control to the emulator's loop. The exit
 * status is 2 for a bad command line, 1 for a runtime error such as a port that cannot be bound,
 * and 0 otherwise.
 */
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "kettle-emulator/EmulatorOptions.h"
#include "kettle-emulator/KettleEmulator.h"
#include "kettle-emulator/UdpSocket.h"

int main(int argc, char* argv[]) {
    using namespace maischtakt;
    const auto parsed = EmulatorCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::cout << EmulatorCommandLine::Help();
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "kettle-emulator: " << parsed.error << "\n(--help lists the options)\n";
        return 2;
    }
    try {
        UdpSocket socket(parsed.options->outPort);
        // Prints the port actually bound, which differs from the option when that is 0.
        std::cout << "kettle-emulator: status expected on UDP port " << socket.Port() << ", readings go to "
                  << parsed.options->host << ":" << parsed.options->inPort << "\n";
        KettleEmulator emulator(*parsed.options, socket, std::cout);
        return emulator.Run();
    } catch (const std::runtime_error& error) {
        std::cerr << "kettle-emulator: " << error.what() << "\n";
        return 1;
    }
}
