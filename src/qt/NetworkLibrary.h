#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "qt/NetworkParts.h"
#include "qt/OnceFoundEntry.h"

namespace maischtakt {

// The network library, loaded when its first part is needed.
class NetworkLibrary {
public:
    // The folders to look for the library in, in order.
    explicit NetworkLibrary(std::vector<std::filesystem::path> folders);
    ~NetworkLibrary();
    NetworkLibrary(const NetworkLibrary&) = delete;
    NetworkLibrary& operator=(const NetworkLibrary&) = delete;

    // Null when the library is missing.
    NetworkParts* Parts();

    // The file name of the network library.
    static constexpr const char* kLibraryName = "maischtakt-network.so";
    // Why a part that needs the library does nothing, in German.
    static std::string MissingReason();

private:
    OnceFoundEntry<MakeNetworkParts> make_;
    std::unique_ptr<NetworkParts> parts_;
};

} // namespace maischtakt
