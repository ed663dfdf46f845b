#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/Result.h"

namespace maischtakt {

// A recipe file's bytes as a JSON value, read by the library's event parser
// with the limits a recipe never comes near: a file nested deeper than
// MaxDepth or holding more than MaxValues values ends the reading there,
// before the value grows further.
class JsonDocument {
public:
    // BeerJSON, the deepest of the recipe formats, nests about 8 levels.
    static constexpr std::size_t MaxDepth = 32;
    // A BeerJSON recipe holds a few hundred values. Without a bound the
    // values of a file the import lets through would take 30 times its size
    // in memory, half a gigabyte; this keeps that below 50 MB.
    static constexpr std::size_t MaxValues = 500000;

    // Whether the file's name ends in ".json", in any case.
    static bool IsJsonFile(const std::filesystem::path& file);
    // Fails with the brewer's message: no JSON, cut in the middle, not
    // UTF-8, too deep, a number beyond any double.
    static Result<nlohmann::json> Parse(std::string_view bytes);
};

} // namespace maischtakt
