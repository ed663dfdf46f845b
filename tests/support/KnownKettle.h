#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "maischtakt-sim/DryRun.h"
#include "maischtakt-sim/TempInstallDir.h"
#include "platform/AtomicFile.h"
#include "settings/FileReader.h"
#include "ui/MainForm.h"

namespace maischtakt::test {

// Setup/Kessel.txt as one brew of Helles leaves it, brewed in a dry run of
// its own on the dry run's kettle (25 l, 3 500 W, from 20 °C), made once per
// test program; none when that brew failed.
inline const std::optional<std::string>& KnownKettleProfileBytes() {
    static const std::optional<std::string> bytes = []() -> std::optional<std::string> {
        TempInstallDir brewed;
        SimOptions options;
        options.recipe = std::filesystem::path(MAISCHTAKT_DATA_DIR) / "Rezepte" / "Helles.rzt";
        options.installDir = brewed.Path();
        if (DryRun(options).Run(nullptr).outcome != DryRunOutcome::Finished) {
            return std::nullopt;
        }
        auto read = FileReader::ReadAll(brewed.Path() / "Setup" / "Kessel.txt");
        return read ? std::optional(std::move(read).Value()) : std::nullopt;
    }();
    return bytes;
}

// The installation at installDir with the profile of a kettle that earlier
// brews have taught the program; false when it could not be made.
[[nodiscard]] inline bool WriteKnownKettleProfile(const std::filesystem::path& installDir) {
    const auto& bytes = KnownKettleProfileBytes();
    return bytes && AtomicFile::Replace(installDir / "Setup" / "Kessel.txt", *bytes).Ok();
}

// The same for a program that has started already: it takes the profile in
// as at its start-up.
[[nodiscard]] inline bool GiveKnownKettle(MainForm& form, const std::filesystem::path& installDir) {
    if (!WriteKnownKettleProfile(installDir)) {
        return false;
    }
    form.Session().Estimate().LoadKettleProfile();
    return form.Session().Estimate().HasKettleProfile();
}

} // namespace maischtakt::test
