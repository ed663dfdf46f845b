#include "qt/QtSoundPort.h"

#include <system_error>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

#include "qt/Conversions.h"

namespace maischtakt {

std::string QtSoundPort::PlayLooping(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return "Sounddatei nicht gefunden: " + file.string();
    }
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return "Kein Audioausgang vorhanden: der Alarmton ist nicht zu hören.";
    }
    const QUrl source = QUrl::fromLocalFile(ToQString(file));
    if (effect_.source() != source) {
        effect_.stop();
        effect_.setSource(source);
        effect_.setLoopCount(QSoundEffect::Infinite);
    }
    // The file is decoded after setSource; one that is no sound shows here
    // on the next call, a second later.
    if (effect_.status() == QSoundEffect::Error) {
        return "Sounddatei kann nicht abgespielt werden: " + file.string();
    }
    if (!effect_.isPlaying()) {
        effect_.play();
    }
    return {};
}

void QtSoundPort::Stop() {
    effect_.stop();
}

} // namespace maischtakt
