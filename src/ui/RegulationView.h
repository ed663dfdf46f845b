#pragma once

#include "regulation/RegulationDisplay.h"

namespace maischtakt {

class WindowState;

// The red alarm banner and the PID debugging line of the process page.
class RegulationView final : public RegulationDisplay {
public:
    explicit RegulationView(WindowState& window) : window_(window) {}

    void ShowAlarm(const std::string& message) override;
    void ShowPidState(int loopPosition, std::int64_t output) override;

private:
    WindowState& window_;
};

} // namespace maischtakt
