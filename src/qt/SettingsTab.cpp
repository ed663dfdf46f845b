/*
 * Fills a tab widget with the settings pages, in the order in which the tabs appear. The network
 * page is created ahead of the others, in the initialiser list, because the reference that
 * Network() returns is taken from that member.
 */
#include "qt/SettingsTab.h"

#include "qt/ControlParametersPage.h"
#include "qt/HardwarePage.h"
#include "qt/NetworkSettingsPage.h"
#include "qt/ProgramPage.h"

namespace maischtakt {

SettingsTab::SettingsTab(NetworkPage& network, std::function<void()> sync, NetworkPageParts networkParts,
                         QWidget* parent)
    : QTabWidget(parent), network_(new NetworkSettingsPage(network, std::move(sync), std::move(networkParts), this)) {
    setObjectName(QStringLiteral("SettingsTabs"));
    addTab(new HardwarePage(this), QStringLiteral("Hardwareparameter"));
    addTab(new ProgramPage(this), QStringLiteral("Programmparameter"));
    addTab(new ControlParametersPage(this), QStringLiteral("Steuerungsparameter"));
    addTab(network_, QStringLiteral("Netzwerk"));
    setCurrentIndex(0);
}

} // namespace maischtakt
