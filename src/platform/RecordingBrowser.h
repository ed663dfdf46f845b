#pragma once

#include <string>
#include <vector>

#include "platform/Browser.h"

namespace maischtakt {

// A browser for tests: it keeps the addresses it was asked to open.
class RecordingBrowser : public Browser {
public:
    void OpenUrl(const std::string& url) override;

    std::vector<std::string> opened;
};

} // namespace maischtakt
