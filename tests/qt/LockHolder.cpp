#include <cstdio>
#include <cstdlib>

#include "platform/FileInstanceLock.h"

// A second program for the lock tests: takes the installation lock of the
// folder given and ends without giving it back, as a program that crashed
// would. The exit code tells the outcome: 0 taken, 1 held by another
// program, 2 no lock possible.
int main(int argc, char* argv[]) {
    using namespace maischtakt;
    if (argc != 2) {
        std::fprintf(stderr, "usage: lock_holder <installation folder>\n");
        return EXIT_FAILURE;
    }
    FileInstanceLock lock;
    const Result<LockOutcome> outcome = lock.TryLock(std::filesystem::path(argv[1]));
    std::_Exit(!outcome ? 2 : outcome == LockOutcome::Taken ? 0 : 1);
}
