#pragma once

#include <QGroupBox>

namespace maischtakt {

// The group "Zusatzfunktions-Einstellung": the check box that switches the
// extra functions on, and for each of the ten its label, its name field and
// the button of its operating mode.
class ExtraFunctionGroup : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kCount = 10;

    explicit ExtraFunctionGroup(QWidget* parent = nullptr);
};

} // namespace maischtakt
