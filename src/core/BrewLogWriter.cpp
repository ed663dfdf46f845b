#include "core/BrewLogWriter.h"

#include "brewlog/BrewLogFile.h"
#include "brewlog/BrewLogRecord.h"
#include "core/BrewState.h"
#include "platform/Clock.h"

namespace maischtakt {

void BrewLogWriter::AppendBrewLogRecord() {
    const BrewLogRecord record{clock_.Now(), brew_.Outputs, brew_.ActualTemperature, brew_.SetTemperature};
    // Skipped as documented: the next tick tries again.
    static_cast<void>(file_.Write(record.Line()));
}

void BrewLogWriter::CloseBrewLog() { file_.Close(); }

} // namespace maischtakt
