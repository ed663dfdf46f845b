#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "window/ControlId.h"
#include "window/MessageLines.h"

namespace maischtakt {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kLightGreen{152, 251, 152};
inline constexpr Rgb kLightRed{240, 128, 128};

// What the window shows of one control. Not every field means something for
// every control: a panel has no items, a combo box no picture.
struct ControlState {
    bool enabled = true;
    bool visible = true;
    std::string text;
    // No colour: the control's normal colour.
    std::optional<Rgb> colour;
    // Picture file, relative to the installation directory ("Graphics/Uhr.bmp").
    std::string picture;
    std::string hint;
    bool checked = false;
    std::vector<std::string> items;
    int itemIndex = -1;
    int position = 0;
    int minimum = 0;
    int maximum = 0;

    friend bool operator==(const ControlState&, const ControlState&) = default;
};

// The two arrangements of the process page: in the edit layout the rest grid
// sits between the rest editor and its button bar; in the run layout it grows
// over both and hides the editor.
enum class GridLayout { Edit, Run };

// The window as state: everything the brewer sees that behaviour decides,
// rendered into the widgets by the Qt layer after every event.
class WindowState {
public:
    WindowState();

    ControlState& operator[](ControlId id) { return controls_[static_cast<std::size_t>(id)]; }
    const ControlState& operator[](ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }

    // The hint panel below the grid shows while the table has fewer than 10
    // rows, heading included.
    void ShowHintPanelFor(int rowCountWithHeading);

    GridLayout layout = GridLayout::Edit;
    // The tab page in front, counted from 0 ("Brauprozess").
    int activePage = 0;
    std::string caption;          // window caption
    std::string applicationTitle; // task-bar text
    bool mainWindowEnabled = true;
    // Background of the window; none is the system's button-face colour.
    std::optional<Rgb> windowColour;
    bool popupMenuEnabled = true;
    bool RowSelectionLocked = false;
    // The lines of the message log; its control MessageLogMemo holds only
    // whether it is shown.
    MessageLines messageLog;
    // The "Debug" tab, behind the access code.
    bool debugPageVisible = false;
    // The tool tip of each rest row, by table row: the estimated begin and
    // end of a rest that has not ended while a process runs, else empty.
    std::vector<std::string> restRowHints;
    // Counts the requests to load the help page again.
    std::uint64_t helpReloads = 0;

private:
    std::array<ControlState, kControlCount> controls_;
};

} // namespace maischtakt
