#pragma once

#include <optional>
#include <string>

#include "window/WindowState.h"

namespace maischtakt {

class RestTable;
enum class ProcessState;

// What one cell of the rest grid shows. The delegate of the grid only paints
// what this says.
struct CellLook {
    enum class Kind {
        Normal,      // the grid's normal drawing of the cell text
        Text,        // text at 2 pixels from the left and top, on background if set
        Picture,     // the small type picture, no text, background cleared
        ProgressBar, // bar filled to progress pixels, text centred at 52 pixels
    };
    Kind kind = Kind::Normal;
    // No background: the grid's normal or selection colour.
    std::optional<Rgb> background;
    std::string text;
    std::string picture;
    int progress = 0;

    friend bool operator==(const CellLook&, const CellLook&) = default;
};

inline constexpr Rgb kProgressFrame{0, 128, 0};
inline constexpr Rgb kProgressFill{192, 220, 192};

CellLook LookOfCell(const RestTable& table, int row, int column, ProcessState state);

} // namespace maischtakt
