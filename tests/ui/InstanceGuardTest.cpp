/*
 * Checks the claim a starting program lays on its installation folder. Only a lock held by another
 * program refuses the claim, with a notice that names the folder; any other outcome lets the start
 * go on silently. Lock and dialogs are scripted, so no lock file is made.
 */
#include <gtest/gtest.h>

#include "platform/ScriptedDialogs.h"
#include "platform/ScriptedInstanceLock.h"
#include "ui/InstanceGuard.h"

namespace maischtakt::test {
namespace {

TEST(InstanceGuard, ASecondStartOnTheFolderIsToldSoAndEnds) {
    ScriptedInstanceLock lock;
    ScriptedDialogs dialogs;
    lock.outcome = LockOutcome::HeldByAnother;
    EXPECT_FALSE(InstanceGuard(lock, dialogs).Claim("/home/brauer/Maischtakt"));
    EXPECT_EQ(lock.requests, std::vector<std::filesystem::path>{"/home/brauer/Maischtakt"});
    EXPECT_EQ(dialogs.notices,
              std::vector<std::string>{"Maischtakt läuft bereits mit diesem Installationsordner "
                                       "(/home/brauer/Maischtakt). Bitte das laufende Programm verwenden."});
}

TEST(InstanceGuard, AFreeFolderOrOneWithoutLocksIsUsedSilently) {
    // A lock file that cannot be made counts like a free folder: the failure to lock must not keep
    // the brewer from starting.
    const Result<LockOutcome> noLockFile =
        Failed{"Sperrdatei kann nicht angelegt werden: /opt/Maischtakt/Maischtakt.lock"};
    for (const Result<LockOutcome>& outcome : {Result<LockOutcome>(LockOutcome::Taken), noLockFile}) {
        ScriptedInstanceLock lock;
        ScriptedDialogs dialogs;
        lock.outcome = outcome;
        EXPECT_TRUE(InstanceGuard(lock, dialogs).Claim("/opt/Maischtakt"));
        EXPECT_TRUE(dialogs.notices.empty());
    }
}

} // namespace
} // namespace maischtakt::test
