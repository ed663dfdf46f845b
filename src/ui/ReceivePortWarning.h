#pragma once

#include "devices/ReceivePortDisplay.h"

namespace maischtakt {

class WindowState;

// The warning line on the process page while the receive port is closed.
class ReceivePortWarning final : public ReceivePortDisplay {
public:
    explicit ReceivePortWarning(WindowState& window) : window_(window) {}

    void ShowReceivePortFailure(const std::string& failure) override;

private:
    WindowState& window_;
};

} // namespace maischtakt
