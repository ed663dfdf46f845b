// Any bytes as a KBH database file: opened read-only, browsed and imported.
#include "FuzzInput.h"
#include "KbhDatabaseRun.h"
#include "maischtakt-sim/TempInstallDir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    static const TempInstallDir dir;
    const std::filesystem::path database = dir.Path() / "kb_daten.sqlite";
    fuzz::WriteInput(database, fuzz::Bytes(data, size));
    fuzz::BrowseAndImport(database);
    return 0;
}
