#pragma once

#include <functional>
#include <vector>

#include "remote/BrewSnapshot.h"
#include "window/ControlId.h"

namespace maischtakt {

class SettingsModel;
class RestTable;
class Thermometer;
class OperatingModes;
class WindowState;
class EndOfBrewDisplay;
class RemoteAnswerDialogs;

// Takes the brew as the window shows it into a BrewSnapshot for the web
// view and the smart home, and tells them when it has changed.
class BrewSnapshotSource {
public:
    struct Parts {
        const SettingsModel& settings;
        const BrewState& brew;
        const RestTable& table;
        const Thermometer& thermometer;
        const OperatingModes& modes;
        const WindowState& window;
        const EndOfBrewDisplay& endOfBrew;
        const RemoteAnswerDialogs& dialogs;
    };
    using Listener = std::function<void(const BrewSnapshot&)>;

    explicit BrewSnapshotSource(Parts parts) : p_(parts) {}

    // Called with every changed snapshot, for as long as the program runs.
    void Subscribe(Listener listener);
    // After every event that may have changed what the window shows: takes
    // the snapshot anew and tells the listeners when it differs.
    void Refresh();
    const BrewSnapshot& Current() const { return current_; }

private:
    BrewSnapshot Take() const;
    std::optional<CurrentRestSnapshot> TakeCurrentRest() const;
    std::vector<RestRowSnapshot> TakeRests() const;
    bool HasRunColumns() const;
    std::vector<std::string> TakeMessages() const;
    RemoteActions TakeAllowedActions() const;
    std::optional<std::string> BannerText(ControlId banner, ControlId message) const;

    Parts p_;
    BrewSnapshot current_;
    std::vector<Listener> listeners_;
};

} // namespace maischtakt
