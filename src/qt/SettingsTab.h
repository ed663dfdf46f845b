#pragma once

#include <QTabWidget>

namespace maischtakt {

// The tab "Einstellungen" with its three pages "Hardwareparameter",
// "Programmparameter" and "Steuerungsparameter", the first one shown.
class SettingsTab : public QTabWidget {
    Q_OBJECT
public:
    explicit SettingsTab(QWidget* parent = nullptr);
};

} // namespace maischtakt
