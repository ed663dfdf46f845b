#pragma once

#include <QGroupBox>

namespace maischtakt {

// The group "Zusatzfunktions-Einstellung": the check box that switches the
// extra functions on, and for each of the ten its label, its name field
// (Edit21 for the first ... Edit30 for the tenth) and the button of its
// operating mode (Button30 ... Button39).
class ExtraFunctionGroup : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kCount = 10;

    explicit ExtraFunctionGroup(QWidget* parent = nullptr);
};

} // namespace maischtakt
