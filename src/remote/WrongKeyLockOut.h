#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace maischtakt {

// Ten wrong keys from one address within a minute lock that address out
// for a minute: a guesser on the home network gets ten tries a minute, not
// thousands a second. Tick values are milliseconds of the program's clock.
class WrongKeyLockOut {
public:
    static constexpr std::size_t kWrongKeys = 10;
    static constexpr std::int64_t kWindowMs = 60'000;
    static constexpr std::int64_t kLockMs = 60'000;
    // However many addresses guess, what is kept of them stays bounded.
    static constexpr std::size_t kMaxAddresses = 1024;

    bool Locked(const std::string& address, std::int64_t nowMs) const;
    // True when this wrong key is the one that locks the address out.
    bool RecordWrongKey(const std::string& address, std::int64_t nowMs);

private:
    struct Guesses {
        // The latest wrong keys, at most kWrongKeys of them.
        std::deque<std::int64_t> times;
        std::int64_t lockedUntil = 0;
    };
    void MakeRoom(std::int64_t nowMs);

    std::map<std::string, Guesses> addresses_;
};

} // namespace maischtakt
