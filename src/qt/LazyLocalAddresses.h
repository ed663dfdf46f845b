#pragma once

#include <memory>

#include "qt/MachineAddresses.h"

namespace maischtakt {

class NetworkLibrary;

// This machine's addresses from the network library, which the first
// Refresh loads, when the page "Netzwerk" is first shown. Where the library
// is missing there are none, and the web view offers all addresses only.
class LazyLocalAddresses : public MachineAddresses {
public:
    explicit LazyLocalAddresses(NetworkLibrary& library);
    ~LazyLocalAddresses() override;
    LazyLocalAddresses(const LazyLocalAddresses&) = delete;
    LazyLocalAddresses& operator=(const LazyLocalAddresses&) = delete;

    std::vector<std::string> List() const override;
    void Refresh() override;

private:
    NetworkLibrary& library_;
    std::unique_ptr<MachineAddresses> addresses_;
};

} // namespace maischtakt
