#include "qt/NetworkLibrary.h"

#include "qt/LibraryEntry.h"

namespace maischtakt {

NetworkLibrary::NetworkLibrary(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

NetworkLibrary::~NetworkLibrary() = default;

NetworkParts* NetworkLibrary::Parts() {
    if (!loadTried_) {
        loadTried_ = true;
        const auto make =
            reinterpret_cast<MakeNetworkParts>(LibraryEntry::Find(folders_, kLibraryName, kMakeNetworkPartsSymbol));
        if (make != nullptr) {
            parts_.reset(make());
        }
    }
    return parts_.get();
}

std::string NetworkLibrary::MissingReason() {
    return std::string("die Bibliothek ") + kLibraryName + " ist nicht installiert";
}

} // namespace maischtakt
