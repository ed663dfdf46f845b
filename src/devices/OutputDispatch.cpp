/*
 * Decides on every send tick which output states are due, by counting the ticks each has lasted.
 */
#include "devices/OutputDispatch.h"

namespace maischtakt {

void OutputDispatch::UpdateSendFlags() {
    for (std::size_t i = 0; i < brew_.Outputs.size(); ++i) {
        const int state = brew_.Outputs[i];
        int& counter = repeatCounter_[i];
        if (state == previousSentState_[i]) {
            // The count runs 7, 8, 3, 4, 5, 6, 7, hence six ticks between repeats.
            counter = counter >= 8 ? 3 : counter + 1;
        } else {
            counter = 0;
        }
        sendNow_[i] = sendEvery_ || counter == 0 || counter == 2 || counter == 7;
        previousSentState_[i] = state;
    }
    sendEvery_ = false;
}

} // namespace maischtakt
