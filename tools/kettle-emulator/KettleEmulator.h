#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "devices/StatusDatagram.h"
#include "kettle-emulator/EmulatorOptions.h"
#include "platform/KettleModel.h"

namespace maischtakt {

class UdpSocket;

// The controller device of a kettle, emulated: the program's status
// datagram says whether the heater and the cooling are on, the kettle model
// heats and cools accordingly, and its reading goes back to the program once
// a second of the emulator's clock.
class KettleEmulator {
public:
    KettleEmulator(const EmulatorOptions& options, UdpSocket& socket, std::ostream& out);

    // Waits at most timeoutMs for one datagram; false when none came. The
    // last status datagram received counts.
    bool Receive(int timeoutMs);
    // One second of the emulator's clock: the kettle moves on with the
    // outputs last received, and the reading goes out.
    void Tick();
    // Ticks in real time, speed times faster, until the seconds are over.
    int Run();

    const KettleModel& Kettle() const { return kettle_; }
    const std::optional<StatusDatagram>& LastStatus() const { return status_; }
    // Datagrams that were no status datagram.
    std::uint64_t OthersReceived() const { return others_; }

private:
    bool On(OutputChannel channel) const;
    std::string ReadingText();
    void Send(const std::string& bytes);
    void SendMalformed();
    void PrintLine(const std::string& reading);
    // Every output off when the status has been missing for the watchdog's time.
    void Watch();

    EmulatorOptions options_;
    UdpSocket& socket_;
    std::ostream& out_;
    KettleModel kettle_;
    std::optional<StatusDatagram> status_;
    std::int64_t second_ = 0;
    std::uint64_t others_ = 0;
    // Ticks of the emulator's clock since the last status datagram.
    std::int64_t ticksWithoutStatus_ = 0;
};

} // namespace maischtakt
