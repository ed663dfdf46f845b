#pragma once

#include <string>

namespace maischtakt {

// The user's default web browser, for pages that live outside the program.
class Browser {
public:
    virtual ~Browser() = default;
    // Returns at once; the browser opens the page on its own.
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace maischtakt
