/*
 * Checks a sound file, then hands it to a player from a separately loaded library. A missing or
 * unplayable file is refused before Player() is called, so it does not load the library.
 */
#include "qt/QtSoundPort.h"

#include <system_error>

#include "platform/WaveFile.h"

namespace maischtakt {

namespace {

Failed CannotPlay(const std::filesystem::path& file) {
    return Failed{"Sounddatei kann nicht abgespielt werden: " + file.string()};
}

} // namespace

QtSoundPort::QtSoundPort(std::vector<std::filesystem::path> libraryFolders)
    : makePlayer_(std::move(libraryFolders), kLibraryName, kMakeAlarmPlayerSymbol) {}

QtSoundPort::~QtSoundPort() = default;

Result<void> QtSoundPort::PlayLooping(const std::filesystem::path& file) {
    std::error_code error;
    // With the error code this does not throw: a path that cannot be examined counts as not found.
    if (!std::filesystem::is_regular_file(file, error)) {
        return Failed{"Sounddatei nicht gefunden: " + file.string()};
    }
    if (!IsPlayableWaveFile(file)) {
        return CannotPlay(file);
    }
    AlarmPlayer* player = Player();
    if (player == nullptr) {
        return CannotPlay(file);
    }
    return player->PlayLooping(file);
}

void QtSoundPort::Stop() {
    // Not Player(), which would load the library just to stop nothing.
    if (player_) {
        player_->Stop();
    }
}

AlarmPlayer* QtSoundPort::Player() {
    if (!player_) {
        // Without an entry player_ stays null, and the next call asks makePlayer_ again.
        if (const MakeAlarmPlayer make = makePlayer_.Get()) {
            player_.reset(make());
        }
    }
    return player_.get();
}

} // namespace maischtakt
