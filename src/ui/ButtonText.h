#pragma once

#include <span>

#include "window/ControlId.h"
#include "window/WindowState.h"

namespace maischtakt {

// The fixed caption and hint of a button, as a view object sets them up once.
struct ButtonText {
    ControlId id;
    const char* text;
    const char* hint;
};

inline void ShowButtonTexts(WindowState& window, std::span<const ButtonText> buttons) {
    for (const auto& [id, text, hint] : buttons) {
        window[id].text = text;
        window[id].hint = hint;
    }
}

} // namespace maischtakt
