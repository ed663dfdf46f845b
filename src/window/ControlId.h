#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace maischtakt {

// The controls of the window whose state is program behaviour, named after
// what they are. The Qt widgets carry the same names as objectName.
// The list is grouped by hand, a group's comment above its names.
// clang-format off
#define MAISCHTAKT_CONTROLS(X)                                                                         \
    /* run-control bar and status */                                                                   \
    X(StartButton) X(PauseButton) X(StopButton) X(PreviousRestButton) X(NextRestButton)                \
    X(ExtendRestButton) X(ShortenRestButton) X(TimedStartButton) X(StatusPicture)                      \
    X(TimedStartCountdown)                                                                             \
    /* banners */                                                                                      \
    X(BrewerCallBanner) X(BrewerCallMessage) X(BrewerCallOkButton) X(AlarmBanner) X(AlarmMessage)      \
    X(AlarmOkButton)                                                                                   \
    /* rest grid and its hint panel */                                                                 \
    X(RestGrid) X(RestGridHint)                                                                        \
    /* rest editor and its button bar */                                                               \
    X(RestEditorPanel) X(RestNameField) X(RestTemperatureField) X(RestDurationField)                   \
    X(RestStirrerOffField) X(RestStirrerOnField) X(RestBrewerCallTextField) X(RestTypeButton)          \
    X(RestBrewerCallCheck) X(RestStirrerCheck) X(RestStartFunctionList) X(RestEndFunctionList)         \
    X(RestStartFunctionLabel) X(RestEndFunctionLabel) X(RestButtonBar) X(LoadRecipeButton)             \
    X(SaveRecipeButton) X(ApplyRestButton) X(AddRestButton) X(DiscardRestButton)                       \
    /* temperatures and outputs */                                                                     \
    X(ActualTemperaturePanel) X(ActualTemperatureLabel) X(SimulationButton) X(SimulationSlider)        \
    X(SetTemperaturePanel) X(SetTemperatureArrows) X(HeaterPicture) X(StirrerPicture) X(PumpPicture)   \
    X(AlarmPicture) X(PidReadout)                                                                      \
    /* the IN port that could not be bound: no reading can arrive */                                   \
    X(ReceivePortWarning)                                                                              \
    /* beside the output pictures: no guard process could be started */                               \
    X(GuardInactiveLabel)                                                                              \
    /* the end-of-brew estimate beside the set temperature */                                          \
    X(EstimateLabel)                                                                                   \
    /* operating modes: the four outputs under their pictures, the ten extra functions */              \
    X(HeaterModeButton) X(StirrerModeButton) X(PumpModeButton) X(AlarmModeButton)                      \
    X(ExtraFunction1ModeButton) X(ExtraFunction2ModeButton) X(ExtraFunction3ModeButton)                \
    X(ExtraFunction4ModeButton) X(ExtraFunction5ModeButton) X(ExtraFunction6ModeButton)                \
    X(ExtraFunction7ModeButton) X(ExtraFunction8ModeButton) X(ExtraFunction9ModeButton)                \
    X(ExtraFunction10ModeButton)                                                                       \
    /* controls on other pages that the brewing process switches */                                    \
    X(UseExtraFunctions) X(RefreshLogButton) X(AutoUpdateButton) X(KbhMashImportButton)                \
    X(KbhBoilImportButton) X(KbhRecipeImportButton) X(PidGroup) X(MessageLogMemo)                      \
    X(ResetSettingsButton) X(ForgetKettleButton)                                                      \
    /* the KBH import page */                                                                          \
    X(KbhDatabaseField) X(KbhPositionField) X(KbhSudIdField) X(KbhSudNameField) X(KbhFilterList)       \
    X(KbhOpenButton) X(KbhSudScrollBar) X(KbhMashPlan) X(KbhStirrerInMashCheck)                        \
    X(KbhStirrerInBoilCheck) X(KbhStirrerOffField) X(KbhStirrerOnField)                                \
    /* the page "Log Auswertung": load, zoom, scroll, on-times, save the charts */                     \
    X(LoadLogButton) X(ZoomOutButton) X(ZoomInButton) X(LogScrollLeftButton) X(LogScrollRightButton)         \
    X(OnTimesButton) X(SaveChartButton)                                                                \
    /* settings, help and debug pages: extra-function labels, version, build, access code, readouts */ \
    X(StartFunctionWidthLabel) X(EndFunctionWidthLabel) X(ExtraFunction1Label)                         \
    X(ExtraFunction2Label) X(ExtraFunction3Label) X(ExtraFunction4Label) X(ExtraFunction5Label)        \
    X(ExtraFunction6Label) X(ExtraFunction7Label) X(ExtraFunction8Label) X(ExtraFunction9Label)        \
    X(ExtraFunction10Label) X(VersionCheckResult) X(BuildField) X(DebugCodeField) X(DebugTickField)    \
    X(DebugRestStartField) X(DebugRestDurationField) X(DebugRemainingField) X(DebugPauseField)         \
    X(DebugFreezeButton)
// clang-format on

enum class ControlId {
#define MAISCHTAKT_CONTROL_ENUM(name) name,
    MAISCHTAKT_CONTROLS(MAISCHTAKT_CONTROL_ENUM)
#undef MAISCHTAKT_CONTROL_ENUM
};

inline constexpr std::size_t kControlCount = 0
#define MAISCHTAKT_CONTROL_COUNT(name) +1
    MAISCHTAKT_CONTROLS(MAISCHTAKT_CONTROL_COUNT)
#undef MAISCHTAKT_CONTROL_COUNT
    ;

std::string_view ControlName(ControlId id);
std::optional<ControlId> FindControl(std::string_view name);

} // namespace maischtakt
