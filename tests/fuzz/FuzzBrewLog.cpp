// Any bytes as a brew log: loaded into the log table, drawn into the chart
// model, zoomed and scrolled as the page's buttons do. A damaged cell ends
// the drawing, never the program.
#include "FuzzInput.h"
#include "brewlog/LogChartModel.h"
#include "brewlog/LogRange.h"
#include "brewlog/LogTable.h"
#include "maischtakt-sim/TempInstallDir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    static const TempInstallDir dir;
    // As the page reads it: from a file.
    const std::filesystem::path file = dir.Path() / "brew.log";
    fuzz::WriteInput(file, fuzz::Bytes(data, size));
    LogTable table;
    if (!table.Load(file)) {
        return 0;
    }
    LogChartModel model;
    model.SetPixelColumns(640);
    LogRange range;
    range.ShowAll(table.RowCount());
    model.Draw(table, range.Start(), range.End());
    range.ZoomIn();
    range.ScrollRight(table.RowCount());
    model.Draw(table, range.Start(), range.End());
    range.ZoomOut(table.RowCount());
    range.ScrollLeft(table.RowCount());
    model.Draw(table, range.Start(), range.End());
    return 0;
}
