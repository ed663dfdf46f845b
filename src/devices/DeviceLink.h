#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "devices/SenderCheck.h"

namespace maischtakt {

struct BrewState;
class MessageLog;
class ReceivePortDisplay;
class SettingsModel;
class RunControl;
class OutputRegulation;
class OperatingModes;
class Thermometer;
class UdpPort;
class Clock;
class Timer;

// What the link to the controller device works on; all of it is owned by
// the main form and outlives the link.
struct DeviceLinkContext {
    BrewState& brew;
    MessageLog& messages;
    ReceivePortDisplay& portDisplay;
    const SettingsModel& settings;
    RunControl& runControl;
    OutputRegulation& regulation;
    Thermometer& thermometer;
    const OperatingModes& modes;
    UdpPort& udp;
    const Clock& clock;
    Timer& sendTick;
};

// The controller device on UDP: its temperature datagrams ("T65.3t", with
// "s", "p" or "e" in place of the "t" for start, pause and stop) come in,
// and the status datagram goes out once a second. Every reading and every
// failure leaves a line in the message log MessageLogMemo.
class DeviceLink {
public:
    explicit DeviceLink(DeviceLinkContext context);
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    // Takes the address and ports from the settings, binds the receiver
    // anew and starts the send tick. A port that cannot be bound is told in
    // the message log and on the process page (ReceivePortWarning), since
    // no reading can arrive then.
    void ConfigureUdp();
    // One datagram from senderIp. Only the configured device is listened
    // to; it may carry a reading, a command, or both.
    void OnDatagram(std::string_view bytes, const std::string& senderIp);
    // The status datagram of the outputs as they are now. A failed send is
    // logged with its destination and time.
    void SendStatusDatagram();
    // Where the status datagram goes, as ConfigureUdp last took it.
    const std::string& SendAddress() const { return sendAddress_; }
    std::uint16_t SendPort() const { return sendPort_; }

private:
    // The pass that reads a temperature field of width characters.
    void ReadPass(const std::string& datagram, std::size_t width, const std::string& senderIp);
    void RunCommand(char letter);
    void ReportForeignSender(const std::string& senderIp);
    std::string ReadingLine(const std::string& senderIp) const;

    DeviceLinkContext ctx_;
    SenderCheck senders_;
    std::string sendAddress_;
    std::uint16_t sendPort_ = 0;
    long double previousRawTemperature_ = 0; // °C
    std::string receivedTemperatureText_;
};

} // namespace maischtakt
