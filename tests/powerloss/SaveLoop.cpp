// Saves one of the program's files over and over with the program's own
// code, alternating between two contents, and writes one byte to stdout
// after each save. A timer of the kernel's sends it SIGKILL after the given
// number of microseconds, wherever it is in a save then.
// The brew log is not replaced but appended to, one line per record.
//   save-loop settings|recipe|kbh-state|kettle-profile|brew-log FOLDER MICROSECONDS
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "SavedContents.h"
#include "brewlog/BrewLogFile.h"
#include "core/BrewLogWriter.h"
#include "core/BrewState.h"
#include "core/RecipeFile.h"
#include "platform/VirtualClock.h"
#include "regulation/KettleProfileStore.h"
#include "settings/InMemoryCredentialStore.h"
#include "settings/InstallDir.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "support/NoWindowFollowUp.h"
#include "window/MessageLines.h"

namespace maischtakt {
namespace {

void ArmKill(long microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) {
        std::_Exit(4);
    }
    itimerspec when{};
    when.it_value.tv_sec = microseconds / 1'000'000;
    when.it_value.tv_nsec = (microseconds % 1'000'000) * 1000 + 1;
    if (::timer_settime(timer, 0, &when, nullptr) != 0) {
        std::_Exit(4);
    }
}

void Progress() {
    const char tick = '.';
    if (::write(STDOUT_FILENO, &tick, 1) != 1) {
        std::_Exit(2);
    }
}

[[noreturn]] void SaveSettingsForever(const std::filesystem::path& folder) {
    InMemoryCredentialStore credentials;
    SettingsModel model(credentials);
    InstallDir installDir(folder);
    NoWindowFollowUp followUp;
    SettingsFile file(model, installDir, followUp);
    for (int round = 0;; ++round) {
        powerloss::FillSettings(model, round % 2);
        if (!file.SaveSettings(installDir.SettingsFile())) {
            std::_Exit(3);
        }
        Progress();
    }
}

[[noreturn]] void SaveRecipeForever(const std::filesystem::path& folder) {
    for (int round = 0;; ++round) {
        if (!RecipeFile::WriteRecipeFile(folder / powerloss::kRecipeName, powerloss::Recipe(round % 2))) {
            std::_Exit(3);
        }
        Progress();
    }
}

[[noreturn]] void SaveImportStateForever(const std::filesystem::path& folder) {
    for (int round = 0;; ++round) {
        if (!powerloss::ImportState(round % 2).Write(folder / powerloss::kImportStateName)) {
            std::_Exit(3);
        }
        Progress();
    }
}

// As the end of each brew and the minutes during one write it.
[[noreturn]] void SaveKettleProfileForever(const std::filesystem::path& folder) {
    InstallDir installDir(folder);
    MessageLines messages;
    KettleProfileStore store(installDir, messages);
    for (int round = 0;; ++round) {
        if (!store.Save(powerloss::Profile(round % 2))) {
            std::_Exit(3);
        }
        Progress();
    }
}

// A brew of many hours, written as fast as the writer can: one record per
// 5 s log tick on the virtual clock.
[[noreturn]] void WriteBrewLogForever(const std::filesystem::path& folder) {
    BrewState brew;
    VirtualClock clock;
    BrewLogFile file;
    if (!file.Open(folder / powerloss::kBrewLogName)) {
        std::_Exit(3);
    }
    BrewLogWriter writer(file, brew, clock);
    for (int record = 0;; ++record) {
        brew.ActualTemperature = 20.0L + static_cast<long double>(record % 800) / 10.0L;
        writer.AppendBrewLogRecord();
        clock.Advance(5000);
        Progress();
    }
}

} // namespace
} // namespace maischtakt

int main(int argc, char* argv[]) {
    using namespace maischtakt;
    if (argc != 4) {
        std::fputs("usage: save-loop settings|recipe|kbh-state|kettle-profile|brew-log FOLDER MICROSECONDS\n", stderr);
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    ArmKill(std::atol(argv[3]));
    if (std::strcmp(argv[1], "settings") == 0) {
        SaveSettingsForever(folder);
    }
    if (std::strcmp(argv[1], "recipe") == 0) {
        SaveRecipeForever(folder);
    }
    if (std::strcmp(argv[1], "kbh-state") == 0) {
        SaveImportStateForever(folder);
    }
    if (std::strcmp(argv[1], "kettle-profile") == 0) {
        SaveKettleProfileForever(folder);
    }
    if (std::strcmp(argv[1], "brew-log") == 0) {
        WriteBrewLogForever(folder);
    }
    std::fputs("unknown file kind\n", stderr);
    return 1;
}
