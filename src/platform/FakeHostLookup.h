#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/HostLookup.h"

namespace maischtakt {

// A HostLookup in memory for tests: names found at once from a table; a
// name without an entry is answered as it is, one marked pending waits for
// Answer.
class FakeHostLookup : public HostLookup {
public:
    void Find(const std::string& host, Handler handler) override;
    void Forget() override { pending_ = nullptr; }

    // Answers the lookup under way with address, or fails when empty.
    void Answer(const std::string& address);

    std::map<std::string, std::string> addresses;
    bool answerLater = false;
    std::vector<std::string> asked;

private:
    Handler pending_;
};

} // namespace maischtakt
