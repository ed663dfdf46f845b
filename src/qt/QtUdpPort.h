#pragma once

#include <QObject>
#include <QUdpSocket>

#include "platform/UdpPort.h"

namespace maischtakt {

// The device link's sockets over QUdpSocket. The receiver takes the IN port
// on every IPv4 interface; a datagram that does not fit the device's 64-byte
// buffer is dropped unread. Qt allows broadcast on every UDP socket it
// opens, so the status datagram may go to a subnet's broadcast address.
class QtUdpPort : public QObject, public UdpPort {
    Q_OBJECT
public:
    // The most bytes a datagram of the device may have.
    static constexpr qint64 kMaxDatagram = 64;
    // Datagrams read in one go before the event loop runs again, so a
    // device that floods the port cannot hold the timers off.
    static constexpr int kBatch = 64;

    QtUdpPort();

    Result<void> Bind(std::uint16_t port) override;
    void Close() override;
    Result<void> Send(const std::string& address, std::uint16_t port, std::string_view bytes) override;
    void SetReceiveHandler(ReceiveHandler handler) override;

signals:
    // After each batch of datagrams handed to the receive handler: the
    // window renders what they changed.
    void DatagramsHandled();

private:
    void ReadPending();

    QUdpSocket receiver_;
    QUdpSocket sender_;
    ReceiveHandler handler_;
};

} // namespace maischtakt
