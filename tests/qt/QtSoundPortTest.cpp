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
        QtSoundPort sound;
        const QTemporaryDir dir;
        const std::filesystem::path missing = ToPath(dir.filePath(QStringLiteral("alarm.wav")));
        QCOMPARE(sound.PlayLooping(missing), "Sounddatei nicht gefunden: " + missing.string());
        // A folder of that name is no sound file either.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("alarm.wav")));
        QCOMPARE(sound.PlayLooping(missing), "Sounddatei nicht gefunden: " + missing.string());
        sound.Stop();
    }

    // Where there is an audio output, a present file plays and a file that
    // is no sound is reported once it is decoded; the decoding ends before
    // the test does, so the sound cache is idle when the program ends.
    void aPresentFilePlaysWhereTheMachineHasAnAudioOutput() {
        QVERIFY(std::filesystem::is_regular_file(kAlarm));
        QtSoundPort sound;
        if (QMediaDevices::audioOutputs().isEmpty()) {
            QCOMPARE(sound.PlayLooping(kAlarm),
                     std::string("Kein Audioausgang vorhanden: der Alarmton ist nicht zu hören."));
            return;
        }
        QCOMPARE(sound.PlayLooping(kAlarm), std::string());
        QCOMPARE(sound.PlayLooping(kAlarm), std::string());
        const QTemporaryDir dir;
        QFile noSound(dir.filePath(QStringLiteral("alarm2.wav")));
        QVERIFY(noSound.open(QIODevice::WriteOnly));
        noSound.write(QByteArray(4096, 'x'));
        noSound.close();
        const std::filesystem::path file = ToPath(noSound.fileName());
        QTRY_COMPARE(sound.PlayLooping(file), "Sounddatei kann nicht abgespielt werden: " + file.string());
        sound.Stop();
    }
};

} // namespace maischtakt

QTEST_GUILESS_MAIN(maischtakt::QtSoundPortTest)
#include "QtSoundPortTest.moc"
