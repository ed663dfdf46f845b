/*
 * Holds the fixed table of published values that HomeAssistantDiscovery turns into sensor
 * configurations.
 */
#include "remote/MqttEntity.h"

#include <array>

namespace maischtakt {

namespace {

// The texts are positional, in the order of MqttEntity's fields. The first one goes into the
// unique id and the configuration topic; after a change to it, the configuration retained under
// the old topic is no longer cleared by Removal. "prozess" is also looked for by name there, to
// attach the whole state as attributes.
constexpr std::array kEntities{
    MqttEntity{"temperatur_ist", "temperatur/ist", "sensor", "Ist-Temperatur", "temperature", "°C", "measurement", ""},
    MqttEntity{"temperatur_soll", "temperatur/soll", "sensor", "Soll-Temperatur", "temperature", "°C", "measurement",
               ""},
    MqttEntity{"prozess", "prozess", "sensor", "Prozess", "", "", "", "mdi:kettle-steam"},
    MqttEntity{"heizung", "ausgang/heizung", "binary_sensor", "Heizung", "heat", "", "", ""},
    MqttEntity{"ruehrwerk", "ausgang/ruehrwerk", "binary_sensor", "Rührwerk", "running", "", "", ""},
    MqttEntity{"pumpe", "ausgang/pumpe", "binary_sensor", "Pumpe/Kühlung", "running", "", "", ""},
    MqttEntity{"alarm", "ausgang/alarm", "binary_sensor", "Alarm", "sound", "", "", ""},
    MqttEntity{"rast_nummer", "rast/nummer", "sensor", "Rast", "", "", "", "mdi:format-list-numbered"},
    MqttEntity{"rast_name", "rast/name", "sensor", "Rastname", "", "", "", "mdi:text"},
    MqttEntity{"rast_typ", "rast/typ", "sensor", "Rasttyp", "", "", "", "mdi:shape"},
    MqttEntity{"rast_restzeit", "rast/restzeit", "sensor", "Restzeit", "duration", "min", "", ""},
    MqttEntity{"fertig", "fertig", "sensor", "Fertig ca.", "timestamp", "", "", ""},
    MqttEntity{"brauerruf", "brauerruf", "sensor", "Brauerruf", "", "", "", "mdi:account-alert"},
    MqttEntity{"ueberwachung", "ueberwachung", "sensor", "Überwachung", "", "", "", "mdi:alert"},
};

} // namespace

// The span points into a constant array of static duration, so callers may keep it.
std::span<const MqttEntity> MqttEntities() { return kEntities; }

} // namespace maischtakt
