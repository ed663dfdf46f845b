// Any bytes as import/file.txt. What reads back is written by the program
// and reads back to the same state.
#include "FuzzInput.h"
#include "kbh/KbhImportState.h"
#include "maischtakt-sim/TempInstallDir.h"

namespace maischtakt {
namespace {

// Lists the fields that have to survive the round trip; a field added to KbhImportState goes
// unchecked until it is compared here too.
bool Same(const KbhImportState& a, const KbhImportState& b) {
    return a.databasePath == b.databasePath && a.carriedFolder == b.carriedFolder && a.stirrerMash == b.stirrerMash &&
           a.stirrerBoil == b.stirrerBoil && a.stirrerOff == b.stirrerOff && a.stirrerOn == b.stirrerOn &&
           a.filter == b.filter;
}

} // namespace
} // namespace maischtakt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    static const TempInstallDir dir;
    const std::filesystem::path input = dir.Path() / "import" / "file.txt";
    fuzz::WriteInput(input, fuzz::Bytes(data, size));
    const Result<KbhImportState> state = KbhImportState::Read(input);
    if (!state) {
        return 0;
    }
    const std::filesystem::path written = dir.Path() / "import" / "written.txt";
    // A state that cannot be written ends the run without a finding, since there is nothing to
    // read back.
    if (!state->Write(written)) {
        return 0;
    }
    const Result<KbhImportState> again = KbhImportState::Read(written);
    // States are compared, not bytes, so the input may be spelled differently from what Write
    // produces. Failing to read the program's own output counts as broken.
    if (!again || !Same(*state, *again)) {
        fuzz::RoundTripBroken();
    }
    return 0;
}
