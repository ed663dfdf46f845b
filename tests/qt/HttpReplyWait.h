#pragma once

#include <QEventLoop>
#include <QTimer>

#include "platform/HttpPort.h"

namespace maischtakt {

// Far beyond every time-out of a request: a guard against a test that hangs,
// not a measure of speed.
inline constexpr int kReplyGuardMs = 20'000;

// Sends the request and runs the event loop until its reply is in.
inline Result<HttpReply> SendAndWait(HttpPort& port, const HttpRequest& request) {
    Result<HttpReply> result = Failed{"no reply within the test's guard"};
    QEventLoop loop;
    port.Send(request, [&](const Result<HttpReply>& reply) {
        result = reply;
        loop.quit();
    });
    QTimer::singleShot(kReplyGuardMs, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

} // namespace maischtakt
