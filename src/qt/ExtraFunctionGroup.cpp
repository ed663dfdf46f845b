/*
 * Builds the group from one table, kRows: each entry becomes a grid line with a label, a name
 * field bound to its Setting and a mode button. The label and the button carry ControlId object
 * names, by which other code can find them to change their text; no signals are connected here.
 */
#include "qt/ExtraFunctionGroup.h"

#include <iterator>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "qt/Conversions.h"
#include "qt/SettingsRows.h"

namespace maischtakt {

namespace {

// Each extra function's name field, its label and its operating-mode button.
struct ExtraFunctionRow {
    Setting name;
    ControlId label;
    ControlId mode;
};
// The position in the table gives the number shown: entry 0 goes to grid row 1 as "Zusatzfunktion
// 1:".
constexpr ExtraFunctionRow kRows[] = {
    {Setting::ExtraFunction1Name, ControlId::ExtraFunction1Label, ControlId::ExtraFunction1ModeButton},
    {Setting::ExtraFunction2Name, ControlId::ExtraFunction2Label, ControlId::ExtraFunction2ModeButton},
    {Setting::ExtraFunction3Name, ControlId::ExtraFunction3Label, ControlId::ExtraFunction3ModeButton},
    {Setting::ExtraFunction4Name, ControlId::ExtraFunction4Label, ControlId::ExtraFunction4ModeButton},
    {Setting::ExtraFunction5Name, ControlId::ExtraFunction5Label, ControlId::ExtraFunction5ModeButton},
    {Setting::ExtraFunction6Name, ControlId::ExtraFunction6Label, ControlId::ExtraFunction6ModeButton},
    {Setting::ExtraFunction7Name, ControlId::ExtraFunction7Label, ControlId::ExtraFunction7ModeButton},
    {Setting::ExtraFunction8Name, ControlId::ExtraFunction8Label, ControlId::ExtraFunction8ModeButton},
    {Setting::ExtraFunction9Name, ControlId::ExtraFunction9Label, ControlId::ExtraFunction9ModeButton},
    {Setting::ExtraFunction10Name, ControlId::ExtraFunction10Label, ControlId::ExtraFunction10ModeButton}};
// The loop runs over kRows, but the stretch row is placed by kCount, so the two must agree.
static_assert(std::size(kRows) == ExtraFunctionGroup::kCount);
constexpr int kNameWidth = 130;

} // namespace

ExtraFunctionGroup::ExtraFunctionGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("Zusatzfunktions-Einstellung"), parent) {
    setObjectName(QStringLiteral("ExtraFunctionsGroup"));
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(4);
    grid->addWidget(SettingWidget(Setting::UseExtraFunctions, "Zusatzfunktionen verwenden", 0, this), 0, 0, 1, 3);
    int row = 1;
    for (const ExtraFunctionRow& function : kRows) {
        QWidget* field = SettingWidget(function.name, "", kNameWidth, this);
        // The bytes behind qPrintable live only until the end of this statement.
        QLabel* label = NamedLabel(qPrintable(QStringLiteral("Zusatzfunktion %1:").arg(row)), function.label, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        // The caption until the window state gives the mode.
        auto* mode = new QPushButton(QStringLiteral("Automatik"), this);
        mode->setObjectName(ObjectName(function.mode));
        // A mouse click does not take the focus, so a name field being edited keeps it; Tab still
        // reaches the button.
        mode->setFocusPolicy(Qt::TabFocus);
        grid->addWidget(mode, row, 2);
        ++row;
    }
    // The check box has row 0 and the functions rows 1 to 10, so row 11 is the empty one that
    // takes the spare height.
    grid->setRowStretch(kCount + 1, 1);
}

} // namespace maischtakt
