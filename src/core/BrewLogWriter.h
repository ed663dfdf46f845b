#pragma once

namespace maischtakt {

class BrewLogFile;
class Clock;
struct BrewState;

// Writes the brew log while a run holds its file open: one line per
// 5 s log tick, read from the brew's state without changing it.
class BrewLogWriter {
public:
    BrewLogWriter(BrewLogFile& file, const BrewState& brew, const Clock& clock)
        : file_(file), brew_(brew), clock_(clock) {}

    // One line with a single reading of the clock. A failed write (disk
    // full, no file open) is skipped silently; the next tick tries again.
    void AppendBrewLogRecord();
    // Closes the file: every line written is then on the disk.
    void CloseBrewLog();

private:
    BrewLogFile& file_;
    const BrewState& brew_;
    const Clock& clock_;
};

} // namespace maischtakt
