#pragma once

#include <array>
#include <optional>

#include "devices/OperatingModes.h"
#include "window/ControlId.h"

namespace maischtakt {

class WindowState;

// The fourteen mode buttons of the process page, one for each of heater,
// stirrer, pump/cooling and alarm and one for each of the extra functions
// 1..10. Each shows its mode as "Automatik", "An" or "Aus".
class OperatingModesView final : public OperatingModesDisplay {
public:
    explicit OperatingModesView(WindowState& window) : window_(window) {}

    void ShowMode(std::size_t switchIndex, OperatingMode mode) override;
    // The switch a mode button steps; none for any other control.
    static std::optional<std::size_t> SwitchOf(ControlId button);

private:
    static constexpr std::array<ControlId, OperatingModes::kSwitchCount> kButtons = {
        ControlId::HeaterModeButton,         ControlId::StirrerModeButton,        ControlId::PumpModeButton,
        ControlId::AlarmModeButton,          ControlId::ExtraFunction1ModeButton, ControlId::ExtraFunction2ModeButton,
        ControlId::ExtraFunction3ModeButton, ControlId::ExtraFunction4ModeButton, ControlId::ExtraFunction5ModeButton,
        ControlId::ExtraFunction6ModeButton, ControlId::ExtraFunction7ModeButton, ControlId::ExtraFunction8ModeButton,
        ControlId::ExtraFunction9ModeButton, ControlId::ExtraFunction10ModeButton};

    WindowState& window_;
};

} // namespace maischtakt
