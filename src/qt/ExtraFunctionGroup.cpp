#include "qt/ExtraFunctionGroup.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "qt/SettingsRows.h"

namespace maischtakt {

namespace {

constexpr int kFirstName = 21;
constexpr int kFirstButton = 30;
constexpr int kNameWidth = 130;

} // namespace

ExtraFunctionGroup::ExtraFunctionGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("Zusatzfunktions-Einstellung"), parent) {
    setObjectName(QStringLiteral("GroupBoxZusatzfunktionen"));
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(4);
    grid->addWidget(SettingWidget("CheckBox3", "Zusatzfunktionen verwenden", 0, this), 0, 0, 1, 3);
    for (int i = 0; i < kCount; ++i) {
        const int row = i + 1;
        const QByteArray name = QStringLiteral("Edit%1").arg(kFirstName + i).toLatin1();
        const QByteArray labelName = QStringLiteral("Label%1").arg(kFirstName + i).toLatin1();
        QWidget* field = SettingWidget(name.constData(), "", kNameWidth, this);
        QLabel* label =
            NamedLabel(qPrintable(QStringLiteral("Zusatzfunktion %1:").arg(row)), labelName.constData(), this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        // The caption until the window state gives the mode.
        auto* mode = new QPushButton(QStringLiteral("Automatik"), this);
        mode->setObjectName(QStringLiteral("Button%1").arg(kFirstButton + i));
        mode->setFocusPolicy(Qt::TabFocus);
        grid->addWidget(mode, row, 2);
    }
    grid->setRowStretch(kCount + 1, 1);
}

} // namespace maischtakt
