#pragma once

#include <functional>

#include <QTabWidget>

#include "qt/NetworkPageParts.h"

namespace maischtakt {

class NetworkPage;
class NetworkSettingsPage;

// The tab "Einstellungen" with its four pages "Hardwareparameter",
// "Programmparameter", "Steuerungsparameter" and "Netzwerk", the first one
// shown.
class SettingsTab : public QTabWidget {
    Q_OBJECT
public:
    // sync renders the window after a change on the page "Netzwerk", which
    // draws with networkParts.
    SettingsTab(NetworkPage& network, std::function<void()> sync, NetworkPageParts networkParts,
                QWidget* parent = nullptr);

    NetworkSettingsPage& Network() { return *network_; }

private:
    NetworkSettingsPage* network_;
};

} // namespace maischtakt
