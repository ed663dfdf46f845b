#pragma once

#include <string>

namespace maischtakt {

// The brew log that a run is writing, as the log page follows it. The run
// lives above this folder, so it answers through this port.
class LiveLog {
public:
    virtual ~LiveLog() = default;

    // A process runs now (a paused one does not).
    virtual bool Running() const = 0;
    // The run's log file; empty when it writes none.
    virtual const std::string& FileName() const = 0;
};

} // namespace maischtakt
