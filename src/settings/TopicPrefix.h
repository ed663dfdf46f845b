#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace maischtakt {

// The start of every MQTT topic of this kettle, ending with "/".
class TopicPrefix {
public:
    // Long enough for any kettle; the topics below it stay short.
    static constexpr std::size_t kMaxLength = 200;

    // "maischtakt/" + the kettle name in lower case with blanks as "-", and
    // "maischtakt/kessel/" for a kettle without a name. The wildcards "+"
    // and "#" and the level separator "/" become "-" too: a broker refuses
    // a topic to publish on that holds a wildcard.
    static std::string ForKettle(std::string_view kettleName);
    // The prefix as typed, with a "/" added when it lacks one; nothing when
    // it is empty, too long, or holds a wildcard or a control character.
    static std::optional<std::string> Usable(std::string_view typed);
};

} // namespace maischtakt
