#include "qt/SettingsTab.h"

#include "qt/ControlParametersPage.h"
#include "qt/HardwarePage.h"
#include "qt/ProgramPage.h"

namespace maischtakt {

SettingsTab::SettingsTab(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("SettingsTabs"));
    addTab(new HardwarePage(this), QStringLiteral("Hardwareparameter"));
    addTab(new ProgramPage(this), QStringLiteral("Programmparameter"));
    addTab(new ControlParametersPage(this), QStringLiteral("Steuerungsparameter"));
    setCurrentIndex(0);
}

} // namespace maischtakt
