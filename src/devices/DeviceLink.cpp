/*
 * Connects the brew to its controller device over UDP in both directions. An incoming datagram
 * passes the sender check, is tried at several field widths, and may carry a command, a
 * temperature or both. Commands go to RunControl under the same permissions as the buttons, and
 * plausible readings go to the Thermometer and stop the sensor watchdog. In the other direction
 * the outputs, state and temperatures of the BrewState are packed into a status datagram.
 * ConfigureUdp has to run first, since it sets the address and ports that both directions use.
 */
#include "devices/DeviceLink.h"

#include <optional>

#include "core/BrewState.h"
#include "core/RunControl.h"
#include "core/Thermometer.h"
#include "devices/OperatingModes.h"
#include "devices/ReceivePortDisplay.h"
#include "devices/ReadingText.h"
#include "devices/StatusDatagram.h"
#include "platform/Clock.h"
#include "platform/MessageLog.h"
#include "platform/Timer.h"
#include "platform/UdpPort.h"
#include "regulation/OutputRegulation.h"
#include "settings/SettingsModel.h"
#include "text/NumberText.h"

namespace maischtakt {

namespace {

constexpr std::uint16_t kDefaultSendPort = 5000;
constexpr std::uint16_t kDefaultReceivePort = 5001;
// The receive buffer of the device's socket holds 64 bytes; a longer
// datagram is nothing the device sends.
constexpr std::size_t kMaxDatagram = 64;
// The temperature field of a command without a reading.
constexpr long double kCommandMarker = 9999;
// A five-character field of -0.1 is the device's word for a broken sensor.
constexpr long double kSensorError = -0.1L;

constexpr const char* kCommandReceived = "Arduinoschaltbefehl empfangen";
constexpr const char* kImplausible = "Temperaturwert unplausibel";
constexpr const char* kNoAnswer = "IP antwortet nicht";

// Text that is no number and numbers outside 0 to 65535 give the fallback: "70000" does, while "0"
// is taken as it stands.
std::uint16_t PortOr(const std::string& text, std::uint16_t fallback) {
    const std::optional<std::int32_t> port = ParseInteger(text);
    if (!port || *port < 0 || *port > 65535) {
        return fallback;
    }
    return static_cast<std::uint16_t>(*port);
}

// The field may have blanks on either side of the number.
std::optional<long double> ParseReading(std::string_view field) {
    // A field of blanks only counts as no reading, not as 0.
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t last = field.find_last_not_of(' ');
    return ParseExtendedDecimal(field.substr(first, last - first + 1));
}

bool IsCommandLetter(char c) { return c == 't' || c == 's' || c == 'p' || c == 'e'; }

} // namespace

DeviceLink::DeviceLink(DeviceLinkContext context) : ctx_(context) {
    ctx_.udp.SetReceiveHandler(
        [this](std::string_view bytes, const std::string& senderIp) { OnDatagram(bytes, senderIp); });
}

// The handler captures this, so it must be gone before the object is.
DeviceLink::~DeviceLink() { ctx_.udp.SetReceiveHandler({}); }

void DeviceLink::ConfigureUdp() {
    sendAddress_ = ctx_.settings.Value(Setting::DeviceAddress);
    senders_.Configure(sendAddress_);
    sendPort_ = PortOr(ctx_.settings.Value(Setting::DeviceSendPort), kDefaultSendPort);
    // Closed before binding, so that the method can be called again after a settings change, even
    // with the same port.
    ctx_.udp.Close();
    const std::uint16_t receivePort = PortOr(ctx_.settings.Value(Setting::DeviceReceivePort), kDefaultReceivePort);
    const Result<void> bound = ctx_.udp.Bind(receivePort);
    if (bound) {
        ctx_.portDisplay.ShowReceivePortFailure("");
    } else {
        const std::string warning =
            "UDP-Port " + std::to_string(receivePort) + " kann nicht geöffnet werden: " + bound.Error();
        ctx_.portDisplay.ShowReceivePortFailure(warning);
        ctx_.messages.Append(warning);
    }
    // Enabled even when the receive port could not be opened, because sending status does not
    // depend on it.
    ctx_.sendTick.SetEnabled(true);
}

void DeviceLink::OnDatagram(std::string_view bytes, const std::string& senderIp) {
    // The return comes before the watchdog part too, so datagrams of a foreign sender do not count
    // as a sign of life from the device.
    if (!senders_.Accepts(senderIp)) {
        ReportForeignSender(senderIp);
        return;
    }
    // A copy: a command may open a question, and the socket may hand in the
    // next datagram meanwhile.
    const std::string datagram(bytes);
    const bool fromProbe = ctx_.settings.Selection(Setting::TemperatureSource) == 0;
    if (fromProbe && datagram.size() <= kMaxDatagram && !datagram.empty() && datagram[0] == 'T') {
        // The field has no stated length; the command letter behind it marks its end. In "T65.4t"
        // the letter stands at index 5, so only width 4 matches. The size check keeps the index
        // inside the datagram.
        for (std::size_t width = 3; width <= 5; ++width) {
            if (width + 1 < datagram.size() && IsCommandLetter(datagram[width + 1])) {
                ReadPass(datagram, width, senderIp);
            }
        }
    }
    // Comes after the passes: a plausible reading has stopped the watchdog there, and this starts
    // it for the wait until the next one. The process state is read only now, after any command in
    // the datagram has run.
    if (ctx_.settings.Checked(Setting::SuperviseSensor) && ctx_.brew.processState == ProcessState::Running) {
        ctx_.regulation.StartSensorWatchdog();
    }
}

void DeviceLink::ReadPass(const std::string& datagram, std::size_t width, const std::string& senderIp) {
    BrewState& brew = ctx_.brew;
    // The command runs before the reading is judged, so it counts even when the temperature is
    // rejected. "T9999p" asks for a pause and then leaves at the marker without touching the
    // temperature.
    RunCommand(datagram[width + 1]);
    // Kept before the new value is stored, both to measure the jump and to put the old value back.
    // A jump from 65 to 66.5 gives a difference of 1.5.
    previousRawTemperature_ = brew.RawTemperature;
    const std::string_view field = std::string_view(datagram).substr(1, width);
    receivedTemperatureText_ = Printable(field);
    const std::optional<long double> reading = ParseReading(field);
    // The marker of a command without a reading never becomes a temperature.
    if (reading == kCommandMarker) {
        ctx_.messages.Append(kCommandReceived);
        return;
    }
    if (reading) {
        brew.RawTemperature = *reading;
    }
    const long double raw = brew.RawTemperature;
    // The first reading has none before it to jump from.
    const long double diff = ctx_.thermometer.HasReading() ? raw - previousRawTemperature_ : 0;
    if (IsImplausibleReading(raw, diff)) {
        ctx_.messages.Append(kImplausible);
        // Only the widest field is taken back: the narrower passes also
        // run on a datagram meant for a wider one and read part of it.
        if (width == 5) {
            // Neither less nor greater stands for equal under the decimal comparison. A field such
            // as " -0.1" fills five characters with its blank and is recognised here.
            if (!DecimalLess(raw, kSensorError) && !DecimalGreater(raw, kSensorError)) {
                brew.SensorErrorSeen = true;
            }
            // With the return below, the rejected value reaches neither the Thermometer nor the
            // next comparison.
            brew.RawTemperature = previousRawTemperature_;
            return;
        }
    } else {
        ctx_.regulation.StopSensorWatchdog();
        ctx_.messages.Append(ReadingLine(senderIp));
    }
    // A field that does not parse leaves the Thermometer at its last reading.
    if (reading) {
        ctx_.thermometer.TakeReading(raw);
    }
}

// A letter whose action is not allowed at the moment is dropped without a message and leaves
// StopAcknowledged alone. The letter 't' matches no branch and only closes the temperature field.
void DeviceLink::RunCommand(char letter) {
    BrewState& brew = ctx_.brew;
    RunControl& run = ctx_.runControl;
    if (letter == 'p' && run.CanPause()) {
        run.PauseProcess();
        brew.StopAcknowledged = true;
    } else if (letter == 's' && run.CanStart()) {
        run.StartProcess();
        brew.StopAcknowledged = true;
    } else if (letter == 'e' && run.CanStop()) {
        run.StopProcess();
        brew.StopAcknowledged = true;
    }
}

std::string DeviceLink::ReadingLine(const std::string& senderIp) const {
    return "UDP-IN - " + senderIp + " - " + LogTimestamp(ctx_.clock.Now()) + " - " + receivedTemperatureText_ + " °C";
}

void DeviceLink::ReportForeignSender(const std::string& senderIp) {
    if (senders_.FirstFromForeignSender(senderIp)) {
        ctx_.messages.Append("UDP-IN - " + Printable(senderIp) + " ist nicht das Gerät " + sendAddress_ +
                             ": seine Datagramme werden nicht ausgewertet");
    }
}

void DeviceLink::SendStatusDatagram() {
    const BrewState& brew = ctx_.brew;
    StatusDatagram status;
    for (std::size_t i = 0; i < status.outputs.size(); ++i) {
        // Outputs are sent as on or off only, so each value other than 0 counts as on.
        status.outputs[i] = brew.Outputs[i] != 0;
    }
    status.processState = brew.processState;
    status.setTemperature = brew.SetTemperature;
    // This is the value before factor and offset are applied, unlike ActualTemperature.
    status.rawTemperature = brew.RawTemperature;
    status.extraFunctions = ctx_.modes.EffectiveExtraFunctions(brew);
    const StatusBytes bytes = StatusDatagramBytes(status);
    // A failed send is only logged; the datagram is not kept for another try, as the next call
    // builds a new one from the state at that time.
    if (!ctx_.udp.Send(sendAddress_, sendPort_, std::string_view(bytes.data(), bytes.size()))) {
        ctx_.messages.Append(std::string(kNoAnswer) + " - " + Printable(sendAddress_) + ":" +
                             std::to_string(sendPort_) + " - " + LogTimestamp(ctx_.clock.Now()));
    }
}

} // namespace maischtakt
