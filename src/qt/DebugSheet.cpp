/*
 * Lays out the debug page as a grid of labels and readouts with a button below. It fills in no
 * values and connects nothing; the ControlId object names let other code find the widgets.
 */
#include "qt/DebugSheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/Conversions.h"

namespace maischtakt {

namespace {

constexpr int kReadoutWidth = 140;

} // namespace

DebugSheet::DebugSheet(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DebugTab"));
    auto* grid = new QGridLayout(this);
    // Paired with kReadouts by index, and row is index and grid row at once: both arrays need the
    // same length and order.
    const char* const labels[] = {"getTickCount", "Zeit", "Sollzeit", "Restzeit", "Pausezeit"};
    constexpr ControlId kReadouts[] = {ControlId::DebugTickField, ControlId::DebugRestStartField,
                                       ControlId::DebugRestDurationField, ControlId::DebugRemainingField,
                                       ControlId::DebugPauseField};
    int row = 0;
    for (const char* label : labels) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        auto* readout = new QLineEdit(this);
        readout->setObjectName(ObjectName(kReadouts[row]));
        readout->setReadOnly(true);
        readout->setFixedWidth(kReadoutWidth);
        grid->addWidget(readout, row, 1);
        ++row;
    }
    // After five readouts row is 5: that empty row takes the spare height, and the button goes to
    // row 6.
    grid->setRowStretch(row++, 1);
    auto* button = new QPushButton(QStringLiteral("Start"), this);
    button->setObjectName(ObjectName(ControlId::DebugFreezeButton));
    grid->addWidget(button, row, 0);
    grid->setColumnStretch(2, 1);
}

} // namespace maischtakt
