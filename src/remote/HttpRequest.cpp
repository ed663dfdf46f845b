/*
 * Looks a header up by its exact name.
 */
#include "remote/HttpRequest.h"

namespace maischtakt {

const std::string& HttpRequest::Header(const std::string& name) const {
    // Static, so the returned reference outlives the call.
    static const std::string kNone;
    for (const auto& [key, value] : headers) {
        if (key == name) {
            return value;
        }
    }
    return kNone;
}

} // namespace maischtakt
