/*
 * Makes the network parts at the first request that finds the library and returns the same object
 * from then on.
 */
#include "qt/NetworkLibrary.h"

namespace maischtakt {

NetworkLibrary::NetworkLibrary(std::vector<std::filesystem::path> folders)
    : make_(std::move(folders), kLibraryName, kMakeNetworkPartsSymbol) {}

NetworkLibrary::~NetworkLibrary() = default;

NetworkParts* NetworkLibrary::Parts() {
    if (!parts_) {
        if (const MakeNetworkParts make = make_.Get()) {
            parts_.reset(make());
        }
    }
    // Still owned by parts_; callers must not delete it.
    return parts_.get();
}

std::string NetworkLibrary::MissingReason() {
    return std::string("die Bibliothek ") + kLibraryName + " ist nicht installiert";
}

} // namespace maischtakt
