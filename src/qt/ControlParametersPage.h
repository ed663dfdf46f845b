#pragma once

#include <QWidget>

class QGroupBox;

namespace maischtakt {

// The settings page "Steuerungsparameter": the heating by pulses, gradient
// and hysteresis, or by the PID regulator in the same place; the stirrer,
// boiling and alarm parameters; the button that forgets the kettle data; and
// the reset of all settings.
class ControlParametersPage : public QWidget {
    Q_OBJECT
public:
    explicit ControlParametersPage(QWidget* parent = nullptr);

private:
    QGroupBox* BuildManualHeating();
    QGroupBox* BuildPidHeating();
};

} // namespace maischtakt
