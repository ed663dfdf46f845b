/*
 * Keeps at most one command per output under way and at most one state waiting behind it.
 * SwitchDue fills the slots, and Finish must follow each sent command, or the output stays busy.
 */
#include "devices/CommandSlots.h"

#include "devices/OutputDispatch.h"
#include "settings/SettingsModel.h"

namespace maischtakt {

void CommandSlots::SwitchDue(const BrewState& brew, const OutputDispatch& dispatch, const SettingsModel& settings,
                             const std::array<Setting, 4>& useFlags, const Send& send) {
    for (OutputChannel channel :
         {OutputChannel::Heater, OutputChannel::Stirrer, OutputChannel::Cooling, OutputChannel::Alarm}) {
        const auto index = static_cast<std::size_t>(channel);
        if (!settings.Checked(useFlags[index]) || !dispatch.SendNow(channel)) {
            continue;
        }
        const int state = brew.Outputs[index];
        if (busy_[index]) {
            waiting_[index] = state;
        } else {
            // Set before the call, so a Finish from within send is not overwritten.
            busy_[index] = true;
            send(channel, state);
        }
    }
}

std::optional<int> CommandSlots::Finish(OutputChannel channel) {
    const auto index = static_cast<std::size_t>(channel);
    const std::optional<int> next = waiting_[index];
    waiting_[index].reset();
    // The caller must send the returned state, as the slot stays busy for it.
    busy_[index] = next.has_value();
    return next;
}

} // namespace maischtakt
