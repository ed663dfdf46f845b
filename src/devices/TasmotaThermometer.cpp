#include "devices/TasmotaThermometer.h"

#include <array>
#include <optional>

#include "core/BrewState.h"
#include "core/Thermometer.h"
#include "devices/ReadingText.h"
#include "devices/TasmotaProtocol.h"
#include "platform/Clock.h"
#include "platform/HttpPort.h"
#include "regulation/OutputRegulation.h"
#include "settings/SettingsModel.h"
#include "text/NumberText.h"
#include "platform/MessageLog.h"

namespace maischtakt {

namespace {

// The device of each entry of the temperature source list after the first,
// the controller device.
constexpr std::array<Setting, 4> kSourceAddress = {Setting::TasmotaHeaterAddress, Setting::TasmotaStirrerAddress,
                                                   Setting::TasmotaPumpAddress, Setting::TasmotaAlarmAddress};

constexpr int kHttpOk = 200;

constexpr const char* kNoReading = "TASMOTA-IN - kein gültiger Temperaturwert empfangen";
constexpr const char* kImplausible = "Temperaturwert unplausibel";

} // namespace

void TasmotaThermometer::ReadTasmotaTimer() {
    const std::size_t source = ctx_.settings.Selection(Setting::TemperatureSource).value_or(0);
    if (source == 0 || source > kSourceAddress.size() || waiting_) {
        return;
    }
    waiting_ = true;
    HttpRequest request;
    request.url = TasmotaProtocol::StatusUrl(ctx_.settings.Value(kSourceAddress[source - 1]));
    ctx_.http.Send(request, [this](const Result<HttpReply>& reply) {
        waiting_ = false;
        // Only a 200 carries the sensor status: an error page (a web password's
        // 401, a 500) may hold a "Temperature" of something else. Anything
        // else, and no reply at all, reads as an empty body.
        ReadTasmotaTemperature(reply && reply->status == kHttpOk ? reply->body : std::string());
    });
}

void TasmotaThermometer::ReadTasmotaTemperature(const std::string& body) {
    BrewState& brew = ctx_.brew;
    receivedTemperatureText_ = Printable(TasmotaProtocol::TemperatureText(body));
    const std::optional<long double> reading = ParseExtendedDecimal(receivedTemperatureText_);
    if (!reading) {
        ctx_.log.Append(kNoReading);
        return;
    }
    // The first reading has none before it to jump from.
    const long double diff = ctx_.thermometer.HasReading() ? *reading - brew.RawTemperature : 0;
    ctx_.thermometer.TakeReading(*reading);
    ctx_.regulation.StopSensorWatchdog();
    if (IsImplausibleReading(brew.RawTemperature, diff)) {
        ctx_.log.Append(kImplausible);
    } else {
        ctx_.log.Append("TASMOTA-IN - " + LogTimestamp(ctx_.clock.Now()) + " - " + receivedTemperatureText_ + " °C");
    }
    if (ctx_.settings.Checked(Setting::SuperviseSensor) && brew.processState == ProcessState::Running) {
        ctx_.regulation.StartSensorWatchdog();
    }
}

} // namespace maischtakt
