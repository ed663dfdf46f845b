#include "qt/RequestDrain.h"

#include <QEventLoop>
#include <QTimer>

#include "platform/HttpPort.h"

namespace maischtakt {

namespace {

// How often the count is looked at; the wait happens once, at the end.
constexpr int kLookMs = 20;

} // namespace

bool RequestDrain::Wait(const HttpPort& port, int limitMs) {
    if (port.InFlight() == 0) {
        return true;
    }
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (port.InFlight() == 0) {
            loop.quit();
        }
    });
    look.start(kLookMs);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return port.InFlight() == 0;
}

} // namespace maischtakt
