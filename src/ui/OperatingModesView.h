#pragma once

#include <array>
#include <optional>

#include "devices/OperatingModes.h"
#include "window/ControlId.h"

namespace maischtakt {

class WindowState;

// The fourteen mode buttons of the process page: Button4..Button7 for
// heater, stirrer, pump/cooling and alarm, Button30..Button39 for the extra
// functions 1..10. Each shows its mode as "Automatik", "An" or "Aus".
class OperatingModesView final : public OperatingModesDisplay {
public:
    explicit OperatingModesView(WindowState& window) : window_(window) {}

    void ShowMode(std::size_t switchIndex, OperatingMode mode) override;
    // The switch a mode button steps; none for any other control.
    static std::optional<std::size_t> SwitchOf(ControlId button);

private:
    static constexpr std::array<ControlId, OperatingModes::kSwitchCount> kButtons = {
        ControlId::Button4,  ControlId::Button5,  ControlId::Button6,  ControlId::Button7,  ControlId::Button30,
        ControlId::Button31, ControlId::Button32, ControlId::Button33, ControlId::Button34, ControlId::Button35,
        ControlId::Button36, ControlId::Button37, ControlId::Button38, ControlId::Button39};

    WindowState& window_;
};

} // namespace maischtakt
