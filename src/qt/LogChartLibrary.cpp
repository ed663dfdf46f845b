#include "qt/LogChartLibrary.h"

#include "qt/LibraryEntry.h"

namespace maischtakt {

LogChartPage* LogChartLibrary::MakePage(QWidget* parent) {
    if (!loadTried_) {
        loadTried_ = true;
        make_ = reinterpret_cast<MakeLogChartPage>(LibraryEntry::Find(folders_, kLibraryName, kMakeLogChartPageSymbol));
    }
    return make_ != nullptr ? make_(parent) : nullptr;
}

} // namespace maischtakt
