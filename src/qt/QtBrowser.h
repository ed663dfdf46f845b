#pragma once

#include "platform/Browser.h"

namespace maischtakt {

// Opens pages in the desktop's default browser.
class QtBrowser : public Browser {
public:
    void OpenUrl(const std::string& url) override;
};

} // namespace maischtakt
