/*
 * Calls the entry point that make_ finds, or passes its absence on as null.
 */
#include "qt/LogChartLibrary.h"

namespace maischtakt {

LogChartPage* LogChartLibrary::MakePage(QWidget* parent) {
    const MakeLogChartPage make = make_.Get();
    return make != nullptr ? make(parent) : nullptr;
}

} // namespace maischtakt
