#pragma once

#include <filesystem>
#include <vector>

#include "qt/LogChartPage.h"
#include "qt/OnceFoundEntry.h"

namespace maischtakt {

// The charts' library, loaded when the page "Log Auswertung" is first made.
class LogChartLibrary {
public:
    // The folders to look for the library in, in order.
    explicit LogChartLibrary(std::vector<std::filesystem::path> folders)
        : make_(std::move(folders), kLibraryName, kMakeLogChartPageSymbol) {}

    // The page under parent; null when the library is missing.
    LogChartPage* MakePage(QWidget* parent);

    // The file name of the charts' library.
    static constexpr const char* kLibraryName = "maischtakt-charts.so";

private:
    OnceFoundEntry<MakeLogChartPage> make_;
};

} // namespace maischtakt
