#include "qt/QtInstanceLock.h"

#include <QLockFile>

#include "qt/Conversions.h"

namespace maischtakt {

QtInstanceLock::QtInstanceLock() = default;
QtInstanceLock::~QtInstanceLock() = default;

LockOutcome QtInstanceLock::TryLock(const std::filesystem::path& installDir) {
    auto lock = std::make_unique<QLockFile>(ToQString(installDir / "Maischtakt.lock"));
    // Only a lock whose process has gone is stale, however old it is: a
    // brew keeps the program running for hours.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return LockOutcome::Taken;
    }
    return lock->error() == QLockFile::LockFailedError ? LockOutcome::HeldByAnother : LockOutcome::NotPossible;
}

} // namespace maischtakt
