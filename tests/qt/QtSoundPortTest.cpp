#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtTest>

#include "qt/Conversions.h"
#include "qt/QtSoundPort.h"

namespace maischtakt {

namespace {

const std::filesystem::path kAlarm = std::filesystem::path(MAISCHTAKT_DATA_DIR) / "Sound" / "alarm.wav";

} // namespace

class QtSoundPortTest : public QObject {
    Q_OBJECT

private slots:
    void aMissingFileIsReported() {
        QtSoundPort sound({MAISCHTAKT_INSTALL_DIR});
        const QTemporaryDir dir;
        const std::filesystem::path missing = ToPath(dir.filePath(QStringLiteral("alarm.wav")));
        QCOMPARE(sound.PlayLooping(missing).Error(), "Sounddatei nicht gefunden: " + missing.string());
        // A folder of that name is no sound file either.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("alarm.wav")));
        QCOMPARE(sound.PlayLooping(missing).Error(), "Sounddatei nicht gefunden: " + missing.string());
        sound.Stop();
    }

    // Without the alarm player's library no file can play, which is told.
    void withoutThePlayersLibraryTheAlarmIsToldNotToPlay() {
        const QTemporaryDir empty;
        QtSoundPort sound({ToPath(empty.path())});
        QCOMPARE(sound.PlayLooping(kAlarm).Error(), "Sounddatei kann nicht abgespielt werden: " + kAlarm.string());
        sound.Stop();
    }

    // Where there is an audio output, a present file plays; a file that is
    // no sound is told at once, whether or not there is an audio output.
    void aPresentFilePlaysWhereTheMachineHasAnAudioOutput() {
        QVERIFY(std::filesystem::is_regular_file(kAlarm));
        QtSoundPort sound({MAISCHTAKT_INSTALL_DIR});
        const QTemporaryDir dir;
        QFile noSound(dir.filePath(QStringLiteral("alarm2.wav")));
        QVERIFY(noSound.open(QIODevice::WriteOnly));
        noSound.write(QByteArray(4096, 'x'));
        noSound.close();
        const std::filesystem::path file = ToPath(noSound.fileName());
        const std::string cannotPlay = "Sounddatei kann nicht abgespielt werden: " + file.string();
        QCOMPARE(sound.PlayLooping(file).Error(), cannotPlay);
        if (QMediaDevices::audioOutputs().isEmpty()) {
            QCOMPARE(sound.PlayLooping(kAlarm).Error(),
                     std::string("Kein Audioausgang vorhanden: der Alarmton ist nicht zu hören."));
            return;
        }
        QVERIFY(sound.PlayLooping(kAlarm).Ok());
        // Told while the alarm loops, too.
        QCOMPARE(sound.PlayLooping(file).Error(), cannotPlay);
        QVERIFY(sound.PlayLooping(kAlarm).Ok());
        sound.Stop();
    }
};

} // namespace maischtakt

QTEST_GUILESS_MAIN(maischtakt::QtSoundPortTest)
#include "QtSoundPortTest.moc"
