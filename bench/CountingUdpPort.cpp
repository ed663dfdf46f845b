/*
 * Wraps the receive handler in a lambda that counts first, then forwards; it holds this object,
 * which must outlive it.
 */
#include "CountingUdpPort.h"

#include <utility>

namespace maischtakt {

void CountingUdpPort::SetReceiveHandler(ReceiveHandler handler) {
    port_.SetReceiveHandler([this, handler = std::move(handler)](std::string_view bytes, const std::string& sender) {
        ++received_;
        handler(bytes, sender);
    });
}

} // namespace maischtakt
