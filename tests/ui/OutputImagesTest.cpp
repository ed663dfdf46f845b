/*
 * Checks which picture each of the four outputs shows in the window. A test sets the outputs in
 * the brew state, has the images refreshed and reads the file names back from the window. The
 * heater's picture also depends on the set temperature and on the setting for continuous boiling.
 */
#include <gtest/gtest.h>

#include "core/BrewState.h"
#include "regulation/RegulationSettings.h"
#include "settings/SettingsModel.h"
#include "ui/OutputImages.h"
#include "window/WindowState.h"

namespace maischtakt {
namespace {

class OutputImagesTest : public ::testing::Test {
protected:
    // Returns the four names in the order of the outputs: heater, stirrer, pump, alarm. The
    // outputs are set before the refresh because the pictures change in that call.
    std::string Show(std::array<int, 4> outputs) {
        brew.Outputs = outputs;
        images.ShowOutputImages();
        return window[ControlId::HeaterPicture].picture + " " + window[ControlId::StirrerPicture].picture + " " +
               window[ControlId::PumpPicture].picture + " " + window[ControlId::AlarmPicture].picture;
    }

    BrewState brew;
    WindowState window;
    SettingsModel model;
    RegulationSettings settings{model};
    // Works on the three objects above, so a changed setting or temperature shows on the next
    // Show.
    OutputImages images{brew, window, settings};
};

TEST_F(OutputImagesTest, EachOutputShowsItsState) {
    EXPECT_EQ(Show({0, 0, 0, 0}), "Graphics/Feuer-aus.bmp Graphics/Ruehrwerk-aus.bmp "
                                  "Graphics/Kuehlung-aus.bmp Graphics/Alarm-aus.bmp");
    EXPECT_EQ(Show({1, 1, 1, 1}), "Graphics/Feuer-ein.bmp Graphics/Ruehrwerk-ein.bmp "
                                  "Graphics/Kuehlung-ein.bmp Graphics/Alarm-ein.bmp");
}

TEST_F(OutputImagesTest, ABoilingRestThatHeatsContinuouslyHasItsOwnHeaterPicture) {
    model.SetChecked(Setting::BoilContinuously, true);
    const struct {
        int set;
        // The cases sit on both edges: 99 and 109 still have the picture of their own, while 98
        // and 110 already show the ordinary one.
        const char* picture;
    } cases[] = {{98, "Graphics/Feuer-ein.bmp"},
                 {99, "Graphics/Feuer-dauerein.bmp"},
                 {109, "Graphics/Feuer-dauerein.bmp"},
                 {110, "Graphics/Feuer-ein.bmp"}};
    for (const auto& c : cases) {
        brew.SetTemperature = c.set;
        // Only the heater matters here, so the joined names are ignored and its picture is read
        // from the window.
        Show({1, 0, 0, 0});
        EXPECT_EQ(window[ControlId::HeaterPicture].picture, c.picture) << c.set;
    }
    model.SetChecked(Setting::BoilContinuously, false);
    Show({1, 0, 0, 0});
    EXPECT_EQ(window[ControlId::HeaterPicture].picture, "Graphics/Feuer-ein.bmp");
}

} // namespace
} // namespace maischtakt
