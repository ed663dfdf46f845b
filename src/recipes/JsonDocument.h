#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/Result.h"

namespace maischtakt {

// A recipe file's bytes as a JSON value, read by the library's event parser
// with the limits a recipe never comes near: a file nested deeper than
// MaxDepth ends the reading at that bracket, before the value grows further.
class JsonDocument {
public:
    // BeerJSON, the deepest of the recipe formats, nests about 8 levels.
    static constexpr std::size_t MaxDepth = 32;

    // Whether the file's name ends in ".json", in any case.
    static bool IsJsonFile(const std::filesystem::path& file);
    // Fails with the brewer's message: no JSON, cut in the middle, not
    // UTF-8, too deep, a number beyond any double.
    static Result<nlohmann::json> Parse(std::string_view bytes);
};

} // namespace maischtakt
