/*
 * Derives an id from the topic prefix.
 */
#include "remote/MqttTopics.h"

#include <cctype>

namespace maischtakt {

std::string MqttTopics::Node() const {
    std::string node;
    for (const char c : prefix_) {
        const auto byte = static_cast<unsigned char>(c);
        node += std::isalnum(byte) != 0 || c == '-' ? c : '_';
    }
    // Removes every trailing underscore: "a//" becomes "a__", then "a".
    while (!node.empty() && node.back() == '_') {
        node.pop_back();
    }
    return node;
}

} // namespace maischtakt
