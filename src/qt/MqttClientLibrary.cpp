/*
 * Looks up the MQTT library's entry point by name, makes one client with it and keeps that client,
 * whose port and resolver each successful Load hands out.
 */
#include "qt/MqttClientLibrary.h"

#include <string>

#include "qt/LibraryEntry.h"

namespace maischtakt {

MqttClientLibrary::MqttClientLibrary(std::vector<std::filesystem::path> folders, std::size_t maxPayloadBytes)
    : folders_(std::move(folders)), maxPayloadBytes_(maxPayloadBytes) {}

MqttClientLibrary::~MqttClientLibrary() = default;

Result<MqttClientSource::Client> MqttClientLibrary::Load() {
    if (!client_) {
        const auto make =
            reinterpret_cast<MakeMqttClient>(LibraryEntry::Find(folders_, kLibraryName, kMakeMqttClientSymbol));
        if (make == nullptr) {
            return Failed{std::string("die Bibliothek ") + kLibraryName + " ist nicht installiert."};
        }
        // The callback may hold this, since client_ is a member and goes with it.
        client_.reset(make(maxPayloadBytes_, [this] { emit Handled(); }));
    }
    return Client{client_->Port(), client_->Lookup()};
}

} // namespace maischtakt
