/*
 * Asks getrandom again and again until the buffer is full, and turns to /dev/urandom when the call
 * fails for a reason other than an interrupting signal.
 */
#include "platform/SystemRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace maischtakt {
namespace {

// A kernel without getrandom still has the device.
Result<void> FillFromDevice(std::span<std::byte> bytes) {
    std::ifstream device("/dev/urandom", std::ios::binary);
    device.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A device that did not open and a read that came up short both end here.
    if (!device) {
        return Failed{"Der Zufallsgenerator des Systems antwortet nicht."};
    }
    return {};
}

} // namespace

Result<void> SystemRandom::Fill(std::span<std::byte> bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // The device fills the whole span from its start, over the bytes already received.
            return FillFromDevice(bytes);
        }
        filled += static_cast<std::size_t>(got);
    }
    return {};
}

} // namespace maischtakt
