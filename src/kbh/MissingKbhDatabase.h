#pragma once

#include "kbh/KbhDatabase.h"
#include "kbh/KbhMessages.h"

namespace maischtakt {

// The reading of KBH databases while its library is missing: every call
// fails with the reason, and the page and the brewer's table stay as they
// were.
class MissingKbhDatabase : public KbhDatabase {
public:
    Result<void> Load() override { return Failed{kKbhLibraryMissing}; }
    Result<bool> ShowKbhSud(KbhBrowser&) override { return Failed{kKbhLibraryMissing}; }
    Result<void> ImportMash(KbhBrowser&, RestTable&, const ImportOptions&) override {
        return Failed{kKbhLibraryMissing};
    }
    Result<void> ImportBoil(KbhBrowser&, RestTable&, const ImportOptions&, const std::string&) override {
        return Failed{kKbhLibraryMissing};
    }
};

} // namespace maischtakt
