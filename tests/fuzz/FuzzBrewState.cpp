// Any bytes as a brew state file. What reads back is exactly what the
// program writes for the state it read, byte for byte, and reads back to
// the same state.
#include "FuzzInput.h"
#include "core/BrewStateFile.h"
#include "maischtakt-sim/TempInstallDir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    static const TempInstallDir dir;
    const std::filesystem::path input = dir.Path() / "log" / "log_fuzz.log.state";
    const std::string_view bytes = fuzz::Bytes(data, size);
    fuzz::WriteInput(input, bytes);
    const Result<SavedBrew> brew = BrewStateFile::Read(input);
    if (!brew) {
        return 0;
    }
    const std::string written = BrewStateFile::Format(*brew);
    const std::optional<SavedBrew> again = BrewStateFile::Parse(written);
    if (written != bytes || !again || *again != *brew) {
        fuzz::RoundTripBroken();
    }
    return 0;
}
