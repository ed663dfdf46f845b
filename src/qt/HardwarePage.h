#pragma once

#include <QWidget>

namespace maischtakt {

// The settings page "Hardwareparameter": the temperature source, the
// controller device's address and ports, the Tasmota devices and Edimax
// plugs of the four outputs, and the message log of the devices.
class HardwarePage : public QWidget {
    Q_OBJECT
public:
    explicit HardwarePage(QWidget* parent = nullptr);

private:
    QWidget* BuildDeviceNode();
};

} // namespace maischtakt
