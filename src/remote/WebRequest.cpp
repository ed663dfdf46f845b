/*
 * Searches the headers in order of arrival; the static empty string keeps the returned reference
 * valid.
 */
#include "remote/WebRequest.h"

namespace maischtakt {

const std::string& WebRequest::Header(const std::string& name) const {
    static const std::string kNone;
    for (const auto& [key, value] : headers) {
        if (key == name) {
            return value;
        }
    }
    return kNone;
}

} // namespace maischtakt
