#include "qt/ExtraFunctionGroup.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "qt/SettingsRows.h"

namespace maischtakt {

namespace {

constexpr const char* kNames[] = {
    "ExtraFunction1Name", "ExtraFunction2Name", "ExtraFunction3Name", "ExtraFunction4Name", "ExtraFunction5Name",
    "ExtraFunction6Name", "ExtraFunction7Name", "ExtraFunction8Name", "ExtraFunction9Name", "ExtraFunction10Name"};
constexpr const char* kLabels[] = {
    "ExtraFunction1Label", "ExtraFunction2Label", "ExtraFunction3Label", "ExtraFunction4Label", "ExtraFunction5Label",
    "ExtraFunction6Label", "ExtraFunction7Label", "ExtraFunction8Label", "ExtraFunction9Label", "ExtraFunction10Label"};
constexpr const char* kModeButtons[] = {
    "ExtraFunction1ModeButton", "ExtraFunction2ModeButton", "ExtraFunction3ModeButton", "ExtraFunction4ModeButton",
    "ExtraFunction5ModeButton", "ExtraFunction6ModeButton", "ExtraFunction7ModeButton", "ExtraFunction8ModeButton",
    "ExtraFunction9ModeButton", "ExtraFunction10ModeButton"};
constexpr int kNameWidth = 130;

} // namespace

ExtraFunctionGroup::ExtraFunctionGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("Zusatzfunktions-Einstellung"), parent) {
    setObjectName(QStringLiteral("ExtraFunctionsGroup"));
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(4);
    grid->addWidget(SettingWidget("UseExtraFunctions", "Zusatzfunktionen verwenden", 0, this), 0, 0, 1, 3);
    for (int i = 0; i < kCount; ++i) {
        const int row = i + 1;
        const QByteArray name(kNames[i]);
        const QByteArray labelName(kLabels[i]);
        QWidget* field = SettingWidget(name.constData(), "", kNameWidth, this);
        QLabel* label =
            NamedLabel(qPrintable(QStringLiteral("Zusatzfunktion %1:").arg(row)), labelName.constData(), this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        // The caption until the window state gives the mode.
        auto* mode = new QPushButton(QStringLiteral("Automatik"), this);
        mode->setObjectName(QString::fromLatin1(kModeButtons[i]));
        mode->setFocusPolicy(Qt::TabFocus);
        grid->addWidget(mode, row, 2);
    }
    grid->setRowStretch(kCount + 1, 1);
}

} // namespace maischtakt
