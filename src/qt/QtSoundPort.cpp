#include "qt/QtSoundPort.h"

#include <system_error>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/WaveFile.h"
#include "qt/Conversions.h"

namespace maischtakt {

namespace {

// How long closing waits for a sound to be decoded, in milliseconds; the
// alarm sounds take a few.
constexpr int kDecodeWaitMs = 2000;

std::string CannotPlay(const std::filesystem::path& file) {
    return "Sounddatei kann nicht abgespielt werden: " + file.string();
}

} // namespace

QtSoundPort::QtSoundPort() = default;

QtSoundPort::~QtSoundPort() {
    if (!effect_) {
        return;
    }
    effect_->stop();
    // The decoded sound reaches the effect as a queued signal.
    const QDeadlineTimer deadline(kDecodeWaitMs);
    while (effect_->status() == QSoundEffect::Loading && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
}

std::string QtSoundPort::PlayLooping(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return "Sounddatei nicht gefunden: " + file.string();
    }
    if (!IsPlayableWaveFile(file)) {
        return CannotPlay(file);
    }
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return "Kein Audioausgang vorhanden: der Alarmton ist nicht zu hören.";
    }
    if (!effect_) {
        effect_ = std::make_unique<QSoundEffect>();
    }
    const QUrl source = QUrl::fromLocalFile(ToQString(file));
    if (effect_->source() != source) {
        effect_->stop();
        effect_->setSource(source);
        effect_->setLoopCount(QSoundEffect::Infinite);
    }
    // The file is decoded after setSource; one that passed the header check
    // and still fails to decode shows here on the next call, a second later.
    if (effect_->status() == QSoundEffect::Error) {
        return CannotPlay(file);
    }
    if (!effect_->isPlaying()) {
        effect_->play();
    }
    return {};
}

void QtSoundPort::Stop() {
    if (effect_) {
        effect_->stop();
    }
}

} // namespace maischtakt
