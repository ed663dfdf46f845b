#include "qt/QtAlarmPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QUrl>

namespace maischtakt {

namespace {

// How long closing waits for a sound to be decoded, in milliseconds; the
// alarm sounds take a few.
constexpr int kDecodeWaitMs = 2000;

} // namespace

QtAlarmPlayer::~QtAlarmPlayer() {
    effect_.stop();
    // The decoded sound reaches the effect as a queued signal.
    const QDeadlineTimer deadline(kDecodeWaitMs);
    while (effect_.status() == QSoundEffect::Loading && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
}

Result<void> QtAlarmPlayer::PlayLooping(const std::filesystem::path& file) {
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return Failed{"Kein Audioausgang vorhanden: der Alarmton ist nicht zu hören."};
    }
    const QUrl source = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    if (effect_.source() != source) {
        effect_.stop();
        effect_.setSource(source);
        effect_.setLoopCount(QSoundEffect::Infinite);
    }
    // The file is decoded after setSource; one that passed the header check
    // and still fails to decode shows here on the next call, a second later.
    if (effect_.status() == QSoundEffect::Error) {
        return Failed{"Sounddatei kann nicht abgespielt werden: " + file.string()};
    }
    if (!effect_.isPlaying()) {
        effect_.play();
    }
    return {};
}

void QtAlarmPlayer::Stop() { effect_.stop(); }

} // namespace maischtakt

extern "C" Q_DECL_EXPORT maischtakt::AlarmPlayer* maischtakt_make_alarm_player() {
    return new maischtakt::QtAlarmPlayer;
}
