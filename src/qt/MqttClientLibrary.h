#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include <QObject>

#include "platform/MqttClientSource.h"
#include "qt/MqttClient.h"

namespace maischtakt {

// The MQTT library, loaded when MQTT is first switched on: until then the
// program loads neither libmosquitto nor the TLS libraries below it. A
// library that is missing is looked for again at the next call.
class MqttClientLibrary : public QObject, public MqttClientSource {
    Q_OBJECT
public:
    // The folders to look for the library in, in order; payloads of
    // received messages beyond maxPayloadBytes come without their content.
    MqttClientLibrary(std::vector<std::filesystem::path> folders, std::size_t maxPayloadBytes);
    ~MqttClientLibrary() override;
    MqttClientLibrary(const MqttClientLibrary&) = delete;
    MqttClientLibrary& operator=(const MqttClientLibrary&) = delete;

    Result<Client> Load() override;

    // The file name of the MQTT library.
    static constexpr const char* kLibraryName = "maischtakt-mqtt.so";

signals:
    // After the client's handlers have run for what the socket brought: the
    // window renders what they changed.
    void Handled();

private:
    std::vector<std::filesystem::path> folders_;
    std::size_t maxPayloadBytes_;
    std::unique_ptr<MqttClient> client_;
};

} // namespace maischtakt
