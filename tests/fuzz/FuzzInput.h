#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace maischtakt::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The program reads these inputs from files, so the harness hands them over
// as a file, rewritten for every input.
inline void WriteInput(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A finding that is not a crash: the harness stops the run at once.
[[noreturn]] inline void RoundTripBroken() { __builtin_trap(); }

} // namespace maischtakt::fuzz
