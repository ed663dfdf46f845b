/*
 * Joins the client, its driver and the resolver in one object, made by an exported function.
 */
#include "qt/QtMqttClient.h"

#include <QtGlobal>

namespace maischtakt {

// driver_ keeps a reference to mosquitto_, so mosquitto_ must stay declared first: built before
// it, destroyed after it.
QtMqttClient::QtMqttClient(std::size_t maxPayloadBytes, std::function<void()> handled)
    : mosquitto_(maxPayloadBytes), driver_(mosquitto_) {
    QObject::connect(&driver_, &QtMosquittoDriver::Handled, &driver_, std::move(handled));
}

} // namespace maischtakt

extern "C" Q_DECL_EXPORT maischtakt::MqttClient* maischtakt_make_mqtt_client(std::size_t maxPayloadBytes,
                                                                             std::function<void()> handled) {
    return new maischtakt::QtMqttClient(maxPayloadBytes, std::move(handled));
}
