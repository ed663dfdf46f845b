#include "qt/LazyLocalAddresses.h"

#include "qt/NetworkLibrary.h"

namespace maischtakt {

LazyLocalAddresses::LazyLocalAddresses(NetworkLibrary& library) : library_(library) {}

LazyLocalAddresses::~LazyLocalAddresses() = default;

std::vector<std::string> LazyLocalAddresses::List() const {
    return addresses_ ? addresses_->List() : std::vector<std::string>();
}

void LazyLocalAddresses::Refresh() {
    if (!addresses_) {
        if (NetworkParts* parts = library_.Parts()) {
            // Read as it is made.
            addresses_ = parts->MakeLocalAddresses();
            return;
        }
    }
    if (addresses_) {
        addresses_->Refresh();
    }
}

} // namespace maischtakt
