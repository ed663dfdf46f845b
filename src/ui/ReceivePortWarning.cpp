/*
 * Shows a failure text as the warning line and hides the line when the text is empty.
 */
#include "ui/ReceivePortWarning.h"

#include "window/WindowState.h"

namespace maischtakt {

void ReceivePortWarning::ShowReceivePortFailure(const std::string& failure) {
    ControlState& warning = window_[ControlId::ReceivePortWarning];
    warning.visible = !failure.empty();
    warning.text = failure;
}

} // namespace maischtakt
