#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace maischtakt {

// The controls of the window whose state is program behaviour, spelled as the
// window names them. The Qt widgets carry the same names as objectName.
// The list is grouped by hand, a group's comment above its names.
// clang-format off
#define MAISCHTAKT_CONTROLS(X)                                                                     \
    /* run-control bar and status */                                                               \
    X(BitBtn1) X(BitBtn2) X(BitBtn3) X(BitBtn4) X(BitBtn5) X(BitBtn6) X(BitBtn7) X(BitBtn16)       \
    X(Image5) X(Label136)                                                                          \
    /* banners */                                                                                  \
    X(Panel8) X(Label16) X(Button8) X(Panel9) X(Label18) X(Button11)                               \
    /* rest grid and its hint panel */                                                             \
    X(StringGrid1) X(Panel3)                                                                       \
    /* rest editor and its button bar */                                                           \
    X(Panel5) X(Edit1) X(Edit2) X(Edit3) X(Edit4) X(Edit5) X(Edit6) X(RastTypBtn1) X(CheckBox1)    \
    X(CheckBox2) X(ComboBox4) X(ComboBox5) X(Label5) X(Label8) X(Panel7) X(BitBtn8) X(BitBtn9) X(BitBtn10)             \
    X(BitBtn11) X(BitBtn13)                                                                        \
    /* temperatures and outputs */                                                                 \
    X(Panel1) X(Label63) X(Button13) X(ScrollBar2) X(Panel4) X(UpDown2) X(Image2) X(Image3)        \
    X(Image4) X(Image6) X(Label17)                                                                 \
    /* the IN port that could not be bound: no reading can arrive */                               \
    X(ReceivePortWarning)                                                                          \
    /* beside the output pictures: no guard process could be started */                          \
    X(GuardInactiveLabel)                                                                          \
    /* the end-of-brew estimate beside the set temperature */                                      \
    X(EstimateLabel)                                                                               \
    /* operating modes: the four outputs under their pictures, the ten extra functions */          \
    X(Button4) X(Button5) X(Button6) X(Button7)                                                    \
    X(Button30) X(Button31) X(Button32) X(Button33) X(Button34) X(Button35) X(Button36) X(Button37) \
    X(Button38) X(Button39)                                                                        \
    /* controls on other pages that the brewing process switches */                               \
    X(CheckBox3) X(Button18) X(Button23) X(Button2) X(Button10) X(Button12) X(GroupBox14) X(Memo1) X(Button9)            \
    /* the KBH import page */                                                                      \
    X(Edit90) X(Edit89) X(ebID) X(ebName) X(ComboBox43) X(btnOpen) X(ScrollBar1) X(memMaisch)     \
    X(CheckBox44) X(CheckBox51) X(Edit91) X(Edit92)                                               \
    /* the page "Log Auswertung": load, zoom, scroll, on-times, save the charts */                  \
    X(BitBtn12) X(Button19) X(Button24) X(BitBtn15) X(BitBtn14) X(SpeedButton1) X(SaveChartButton)                \
    /* settings, help and debug pages: extra-function labels, version, build, access code, readouts */ \
    X(Label14) X(Label15) X(Label21) X(Label22) X(Label23) X(Label24) X(Label25) X(Label26)        \
    X(Label27) X(Label28) X(Label29) X(Label30) X(Memo2) X(Edit15) X(Edit33) X(Edit34) X(Edit35)   \
    X(Edit36) X(Edit37) X(Edit38) X(Button1)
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
