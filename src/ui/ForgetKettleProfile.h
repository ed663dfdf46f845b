#pragma once

namespace maischtakt {

class EndOfBrewEstimate;
class WindowState;
class Dialogs;

// The button "Kesseldaten vergessen" (ForgetKettleButton) on the page
// "Steuerungsparameter": it removes what the program has learned of the
// kettle, after asking. While there is nothing to forget it is disabled and
// its hint says why.
class ForgetKettleProfile {
public:
    static constexpr const char* kCaption = "Kesseldaten vergessen";
    static constexpr const char* kQuestion =
        "Kesseldaten vergessen? Das Programm lernt den Kessel dann beim nächsten Sud neu.";
    static constexpr const char* kHint =
        "Löscht, was das Programm bei den bisherigen Suden über den Kessel gelernt hat.";
    static constexpr const char* kNothingToForget =
        "Noch keine Kesseldaten: das Programm lernt den Kessel beim ersten Sud kennen.";

    ForgetKettleProfile(EndOfBrewEstimate& estimate, WindowState& window, Dialogs& dialogs)
        : estimate_(estimate), window_(window), dialogs_(dialogs) {}

    // The button's state from whether a profile is there: after start-up,
    // after each sequencer tick (a brew's end writes one) and after forgetting.
    void Show();
    // The click: asks, No being the default, and forgets on Yes.
    void Forget();

private:
    EndOfBrewEstimate& estimate_;
    WindowState& window_;
    Dialogs& dialogs_;
};

} // namespace maischtakt
