#pragma once

#include <string>

namespace maischtakt {

struct BrewState;
class SettingsModel;
class OutputRegulation;
class Thermometer;
class HttpPort;
class MessageLog;
class Clock;

// What the temperature poll works on; all of it is owned by the main form
// and outlives the poll.
struct TasmotaThermometerContext {
    BrewState& brew;
    const SettingsModel& settings;
    OutputRegulation& regulation;
    Thermometer& thermometer;
    HttpPort& http;
    MessageLog& log;
    const Clock& clock;
};

// A Tasmota device as the temperature source: every 5 s its sensor status
// is asked for and the temperature cut out of the reply. Only a reply with
// status 200 gives a reading: an error page of the device (401, 500) may
// still carry a Temperature member. A poll that is still waiting when the
// next one is due is not doubled.
class TasmotaThermometer {
public:
    explicit TasmotaThermometer(TasmotaThermometerContext context) : ctx_(context) {}

    // The handler of the ReadTasmota timer.
    void ReadTasmotaTimer();

private:
    void ReadTasmotaTemperature(const std::string& body);

    TasmotaThermometerContext ctx_;
    bool waiting_ = false;
    std::string receivedTemperatureText_;
};

} // namespace maischtakt
