/*
 * Times saving, loading and encoding the settings with real files in a temporary folder. The three
 * file benchmarks each set up a fresh folder and a settings model wired to its file object, then
 * time only the calls inside the loop. The encoding benchmark needs neither, since it works on a
 * bare model.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "settings/InMemoryCredentialStore.h"
#include "settings/InstallDir.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "support/NoWindowFollowUp.h"

namespace maischtakt {
namespace {

// An installation folder with a default settings file, removed afterwards.
class BenchInstallation {
public:
    BenchInstallation() {
        std::random_device random;
        // The random number keeps runs at the same time from sharing a folder that one of them
        // would remove.
        root_ = std::filesystem::temp_directory_path() / ("maischtakt-settings-bench-" + std::to_string(random()));
        std::filesystem::create_directories(root_ / "Setup");
    }
    ~BenchInstallation() {
        // With an error code, a file system error in the removal is not thrown; an exception
        // leaving the destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy's destructor would remove the folder while the other object still uses it.
    BenchInstallation(const BenchInstallation&) = delete;
    BenchInstallation& operator=(const BenchInstallation&) = delete;

    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Members are built in the order declared, so the model must stay below the store, and the file
// below all that it is given.
struct Settings {
    explicit Settings(const std::filesystem::path& root) : installDir(root) {}

    InstallDir installDir;
    InMemoryCredentialStore store;
    SettingsModel model{store};
    NoWindowFollowUp window;
    SettingsFile file{model, installDir, window};
};

// The save of every sequencer tick while nothing changed: the file on disk
// is checked, not written.
void BM_SaveSettingsUnchanged(benchmark::State& state) {
    const BenchInstallation installation;
    Settings settings(installation.Root());
    const auto target = settings.installDir.SettingsFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.file.SaveSettings(target).Ok());
    }
}
BENCHMARK(BM_SaveSettingsUnchanged);

// A setting changed before every save: the whole file is written and renamed.
void BM_SaveSettingsChanged(benchmark::State& state) {
    const BenchInstallation installation;
    Settings settings(installation.Root());
    const auto target = settings.installDir.SettingsFile();
    bool flag = false;
    for (auto _ : state) {
        flag = !flag;
        // The flag goes true, false, true, so two saves in a row never see the same value.
        settings.model.SetChecked(Setting::CheckVersionAtStart, flag);
        benchmark::DoNotOptimize(settings.file.SaveSettings(target).Ok());
    }
}
BENCHMARK(BM_SaveSettingsChanged);

void BM_LoadSettings(benchmark::State& state) {
    const BenchInstallation installation;
    Settings settings(installation.Root());
    const auto source = settings.installDir.SettingsFile();
    // The folder starts with just an empty Setup, so the file to load is written first, outside
    // the timing.
    if (!settings.file.SaveSettings(source)) {
        state.SkipWithError("the settings file cannot be written");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.file.LoadSettings(source).Ok());
    }
}
BENCHMARK(BM_LoadSettings);

// The encoding alone, without the file system.
void BM_SettingsFileBytes(benchmark::State& state) {
    const SettingsModel model;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SettingsFile::FileBytes(model));
    }
}
BENCHMARK(BM_SettingsFileBytes);

} // namespace
} // namespace maischtakt

BENCHMARK_MAIN();
