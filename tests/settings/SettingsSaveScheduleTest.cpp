#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "RecordingFollowUp.h"
#include "settings/InstallDir.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "support/TempDir.h"

namespace maischtakt {
namespace {

// The save runs twice a second; with nothing new it looks at the disk once a
// second and does nothing in between.
TEST(SettingsSaveSchedule, ASaveIsDueOnAChangeAtOnceAndOtherwiseOnceASecond) {
    TempDir temp;
    InstallDir installDir{temp.Path()};
    std::filesystem::create_directories(installDir.SettingsFile().parent_path());
    SettingsModel model;
    RecordingFollowUp followUp;
    SettingsFile file{model, installDir, followUp};

    struct Step {
        std::uint64_t nowMs;
        bool change;
        bool due;
    };
    const Step steps[] = {
        {0, false, true},     // never saved
        {500, false, false},  // nothing new, looked 500 ms ago
        {1000, false, true},  // a second since the last look
        {1500, true, true},   // a change is saved at once
        {2000, false, false}, // the look at 1500 counts
        {2500, false, true},
    };
    for (const Step& step : steps) {
        if (step.change) {
            model.SetValue(Setting::KettleName, "Sud " + std::to_string(step.nowMs));
        }
        const bool due = file.SaveIsDue(step.nowMs);
        EXPECT_EQ(due, step.due) << "at " << step.nowMs << " ms";
        if (due) {
            ASSERT_TRUE(file.SaveSettings(installDir.SettingsFile()).Ok());
        }
    }
}

} // namespace
} // namespace maischtakt
