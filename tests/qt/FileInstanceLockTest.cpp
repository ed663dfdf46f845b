/*
 * Checks that a folder's lock file admits one holder at a time, both between objects in this
 * process and against a second program run as a child. The cases are a lock that is held, one left
 * behind by a holder that has ended, an empty lock file and a folder that does not exist. Each
 * test has its own temporary folder, so none meets another's lock.
 */
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "qt/Conversions.h"
#include "platform/FileInstanceLock.h"

namespace maischtakt {

namespace {

// Every file below the folder with its size and last change, to show that
// nothing was written.
QStringList Files(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        files << QStringLiteral("%1 %2 %3")
                     .arg(file.filePath())
                     .arg(file.size())
                     .arg(file.lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, so unsorted lists of an unchanged folder could differ.
    files.sort();
    return files;
}

// Another program that takes the folder's lock and ends without giving it back.
int SecondProgram(const QString& folder) { return QProcess::execute(QStringLiteral(MAISCHTAKT_LOCK_HOLDER), {folder}); }

} // namespace

class FileInstanceLockTest : public QObject {
    Q_OBJECT

private slots:
    void oneProgramAtATimePerFolder() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Setup")));
        QFile settings(dir.filePath(QStringLiteral("Setup/Setup.txt")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("Installationsverzeichnis;Standard\r\n");
        settings.close();
        const std::filesystem::path folder = ToPath(dir.path());

        auto first = std::make_unique<FileInstanceLock>();
        QVERIFY(first->TryLock(folder) == LockOutcome::Taken);
        // Taken after the first lock, so the list includes the lock file: a refused attempt may
        // not even change its time.
        const QStringList before = Files(dir.path());
        FileInstanceLock second;
        QVERIFY(second.TryLock(folder) == LockOutcome::HeldByAnother);
        // The holder's exit code is 1 when it is refused; the next test expects 0, where the
        // folder is free.
        QCOMPARE(SecondProgram(dir.path()), 1);
        QCOMPARE(Files(dir.path()), before);

        // However long the first program has been running.
        QFile lockFile(dir.filePath(QStringLiteral("Maischtakt.lock")));
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        // A lock file one day old must still count as held. The time is changed only after the
        // lists were compared, which it would upset.
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        lockFile.close();
        QVERIFY(second.TryLock(folder) == LockOutcome::HeldByAnother);

        // Destroying the first lock frees the folder, and the object refused twice before can now
        // take it.
        first.reset();
        QVERIFY(second.TryLock(folder) == LockOutcome::Taken);
    }

    void theLockOfACrashedProgramIsTakenOver() {
        QTemporaryDir dir;
        // execute returns only when the child has ended, so the file left behind names a process
        // that no longer runs.
        QCOMPARE(SecondProgram(dir.path()), 0);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Maischtakt.lock"))));
        FileInstanceLock next;
        QVERIFY(next.TryLock(ToPath(dir.path())) == LockOutcome::Taken);
    }

    // A power cut right after the file was made leaves it empty: it names
    // no process, and none holds it.
    void anEmptyLockFileIsTakenOver() {
        QTemporaryDir dir;
        QFile lockFile(dir.filePath(QStringLiteral("Maischtakt.lock")));
        QVERIFY(lockFile.open(QIODevice::WriteOnly));
        lockFile.close();
        FileInstanceLock next;
        QVERIFY(next.TryLock(ToPath(dir.path())) == LockOutcome::Taken);
    }

    void aFolderThatTakesNoLockFileIsReported() {
        QTemporaryDir dir;
        FileInstanceLock lock;
        // The folder is never made, so creating the file in it has to fail and the error must give
        // the full path.
        const std::filesystem::path missing = ToPath(dir.filePath(QStringLiteral("fehlt")));
        QCOMPARE(lock.TryLock(missing).Error(),
                 "Sperrdatei kann nicht angelegt werden: " + (missing / "Maischtakt.lock").string());
    }
};

} // namespace maischtakt

QTEST_GUILESS_MAIN(maischtakt::FileInstanceLockTest)
#include "FileInstanceLockTest.moc"
