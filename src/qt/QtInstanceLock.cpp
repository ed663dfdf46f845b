#include "qt/QtInstanceLock.h"

#include <QLockFile>

#include "qt/Conversions.h"

namespace maischtakt {

QtInstanceLock::QtInstanceLock() = default;
QtInstanceLock::~QtInstanceLock() = default;

Result<LockOutcome> QtInstanceLock::TryLock(const std::filesystem::path& installDir) {
    const std::filesystem::path file = installDir / "Maischtakt.lock";
    auto lock = std::make_unique<QLockFile>(ToQString(file));
    // Only a lock whose process has gone is stale, however old it is: a
    // brew keeps the program running for hours.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return LockOutcome::Taken;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        return LockOutcome::HeldByAnother;
    }
    return Failed{"Sperrdatei kann nicht angelegt werden: " + file.string()};
}

} // namespace maischtakt
