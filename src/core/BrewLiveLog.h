#pragma once

#include "brewlog/LiveLog.h"

namespace maischtakt {

struct BrewState;

// The running brew's log for the log page, read from the brew's state.
class BrewLiveLog final : public LiveLog {
public:
    explicit BrewLiveLog(const BrewState& brew) : brew_(brew) {}

    bool Running() const override;
    const std::string& FileName() const override;

private:
    const BrewState& brew_;
};

} // namespace maischtakt
