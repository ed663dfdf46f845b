#pragma once

#include <QObject>

#include <memory>

#include "platform/UdpPort.h"

class QSocketNotifier;

namespace maischtakt {

// The device link's sockets on the platform's UDP sockets, read when the
// event loop's socket notifier says a datagram waits. The receiver takes the
// IN port on every IPv4 interface; a datagram that does not fit the
// device's 64-byte buffer is dropped unread. Both sockets may broadcast, so
// the status datagram may go to a subnet's broadcast address. No proxy has a
// say: the controller device is on the local network.
class QtUdpPort : public QObject, public UdpPort {
    Q_OBJECT
public:
    // The most bytes a datagram of the device may have.
    static constexpr std::size_t kMaxDatagram = 64;
    // Datagrams read in one go before the event loop runs again, so a
    // device that floods the port cannot hold the timers off.
    static constexpr int kBatch = 64;

    QtUdpPort();
    ~QtUdpPort() override;
    QtUdpPort(const QtUdpPort&) = delete;
    QtUdpPort& operator=(const QtUdpPort&) = delete;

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
    // Reads one datagram into the handler; false when none waits.
    bool ReadOne(int& handled);

    int receiver_ = -1;
    int sender_ = -1;
    // Deleted later, never in its own signal: a handler may close the port.
    QSocketNotifier* readable_ = nullptr;
    ReceiveHandler handler_;
};

} // namespace maischtakt
