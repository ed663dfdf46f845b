#pragma once

namespace maischtakt {

// What the brewing process asks of the window around it.
class ProcessEnvironment {
public:
    virtual ~ProcessEnvironment() = default;
    // Makes the row the grid's selected row and loads it into the rest editor.
    virtual void SelectRow(int row) = 0;
    virtual void LoadSelectedRowIntoEditor() = 0;
    // Offers to put every output into automatic mode before a run.
    virtual void CheckAutomaticModes() = 0;
    // Applies the column widths of the settings to the stopped grid.
    virtual void ApplyColumnWidthSettings() = 0;
    // Writes the settings file; runs at the end of every sequencer tick.
    virtual void SaveSettings() = 0;
    // A brew log was opened or closed: the KBH imports wait while one is
    // written.
    virtual void BrewLogOpenedOrClosed() = 0;
};

} // namespace maischtakt
