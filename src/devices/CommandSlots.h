#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/BrewState.h"
#include "settings/Setting.h"

namespace maischtakt {

class OutputDispatch;
class SettingsModel;

// The commands of the four outputs to one kind of device. The devices handle
// overlapping requests badly, so while an output's command is on its way a
// new one waits; a still newer one takes its place, so an older state never
// follows a newer one.
class CommandSlots {
public:
    using Send = std::function<void(OutputChannel channel, int state)>;

    // Heater, stirrer, pump/cooling and alarm in this order: each output
    // whose use flag is checked and whose SendNow is set has its state sent
    // now, or after the command on its way.
    void SwitchDue(const BrewState& brew, const OutputDispatch& dispatch, const SettingsModel& settings,
                   const std::array<Setting, 4>& useFlags, const Send& send);
    // The command of the output on its way has ended. Returns the state that
    // waited, which is then on its way, or nothing.
    std::optional<int> Finish(OutputChannel channel);

private:
    std::array<bool, 4> busy_{};
    std::array<std::optional<int>, 4> waiting_;
};

} // namespace maischtakt
