/*
 * Ties the client's socket to the event loop. The client reports changes through its watcher,
 * FollowSocket() fits the notifiers and the timer to them, and each slot hands its event to the
 * client before it emits Handled().
 */
#include "qt/QtMosquittoDriver.h"

namespace maischtakt {

QtMosquittoDriver::QtMosquittoDriver(MosquittoClient& client) : client_(client) {
    client_.SetSocketWatcher([this] { FollowSocket(); });
    // The library's keep-alive counts whole seconds.
    constexpr int kHousekeepingMs = 1000;
    housekeeping_.setInterval(kHousekeepingMs);
    connect(&housekeeping_, &QTimer::timeout, this, &QtMosquittoDriver::Housekeeping);
    // Picks up a socket the client may already have.
    FollowSocket();
}

// The watcher captures this object, and the client lives on after it.
QtMosquittoDriver::~QtMosquittoDriver() { client_.SetSocketWatcher({}); }

void QtMosquittoDriver::FollowSocket() {
    const int socket = client_.Socket();
    if (socket != socket_) {
        // A notifier must go before its socket number is handed out again.
        reader_.reset();
        writer_.reset();
        socket_ = socket;
        if (socket_ >= 0) {
            reader_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
            connect(reader_.get(), &QSocketNotifier::activated, this, &QtMosquittoDriver::Read);
            writer_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Write);
            connect(writer_.get(), &QSocketNotifier::activated, this, &QtMosquittoDriver::Write);
        }
    }
    if (writer_) {
        // A socket can take bytes nearly all the time, so a notifier left on with nothing queued
        // would keep the event loop spinning.
        writer_->setEnabled(client_.WantsWrite());
    }
    // A running timer is left alone: start() would begin its second anew, and frequent calls could
    // put the housekeeping off.
    if (socket_ >= 0 && !housekeeping_.isActive()) {
        housekeeping_.start();
    } else if (socket_ < 0) {
        housekeeping_.stop();
    }
}

void QtMosquittoDriver::Read() {
    client_.OnReadable();
    emit Handled();
}

void QtMosquittoDriver::Write() {
    client_.OnWritable();
    emit Handled();
}

void QtMosquittoDriver::Housekeeping() {
    client_.OnHousekeeping();
    emit Handled();
}

} // namespace maischtakt
