/*
 * Maps control ids to names and back through a table made from the same macro list as the enum, so
 * a name's index is its id's value.
 */
#include "window/ControlId.h"

#include <array>

namespace maischtakt {

namespace {

constexpr std::array<std::string_view, kControlCount> kNames = {
#define MAISCHTAKT_CONTROL_NAME(name) #name,
    MAISCHTAKT_CONTROLS(MAISCHTAKT_CONTROL_NAME)
#undef MAISCHTAKT_CONTROL_NAME
};

} // namespace

std::string_view ControlName(ControlId id) { return kNames[static_cast<std::size_t>(id)]; }

// Compares exactly, upper and lower case included; an unknown name gives nullopt.
std::optional<ControlId> FindControl(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<ControlId>(i);
        }
    }
    return std::nullopt;
}

} // namespace maischtakt
