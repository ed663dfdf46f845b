#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

#include "platform/MosquittoClient.h"

namespace maischtakt {

// Runs a MosquittoClient on the window's event loop: a notifier reads its
// socket, another writes while the client has something queued, and a timer
// sends its keep-alive pings once a second. No thread of the library runs;
// every handler of the client is called on the window's thread.
class QtMosquittoDriver : public QObject {
    Q_OBJECT
public:
    explicit QtMosquittoDriver(MosquittoClient& client);
    ~QtMosquittoDriver() override;
    QtMosquittoDriver(const QtMosquittoDriver&) = delete;
    QtMosquittoDriver& operator=(const QtMosquittoDriver&) = delete;

signals:
    // After the client's handlers have run for what the socket brought: the
    // window renders what they changed.
    void Handled();

private:
    // Follows the client's socket: new notifiers for a new socket, none
    // without one, writing only while something waits to go out.
    void FollowSocket();
    void Read();
    void Write();
    void Housekeeping();

    MosquittoClient& client_;
    int socket_ = -1;
    std::unique_ptr<QSocketNotifier> reader_;
    std::unique_ptr<QSocketNotifier> writer_;
    QTimer housekeeping_;
};

} // namespace maischtakt
