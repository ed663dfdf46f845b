#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "qt/LibraryEntry.h"

namespace maischtakt {

// The entry point of one of the program's own libraries, looked for on the
// first call only: the library is loaded then, and one that is missing is
// not looked for again in the same run.
template <typename Function>
class OnceFoundEntry {
public:
    OnceFoundEntry(std::vector<std::filesystem::path> folders, const char* fileName, const char* symbol)
        : folders_(std::move(folders)), fileName_(fileName), symbol_(symbol) {}

    // Null when no folder holds the library with that entry point.
    Function Get() {
        if (!tried_) {
            tried_ = true;
            entry_ = reinterpret_cast<Function>(LibraryEntry::Find(folders_, fileName_, symbol_));
        }
        return entry_;
    }

private:
    std::vector<std::filesystem::path> folders_;
    const char* fileName_;
    const char* symbol_;
    Function entry_ = nullptr;
    bool tried_ = false;
};

} // namespace maischtakt
